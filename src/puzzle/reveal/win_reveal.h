#pragma once

#include <functional>

#include "engine/routine/task.h"
#include "puzzle/reveal/reveal_groups.h"

/// The finales that play over the host's finished main page. Each is a routine for the caller to
/// start or await. `onFadeOut` runs at the white flash and `onComplete` last; either may be empty.
namespace peel::WinReveal {

/// The camera pulls back, a flash returns the page to its line drawing, and a brush paints it.
Routine HandleNormalWinPaintRoutine(float finishedCameraDuration, std::function<void()> onFadeOut,
                                    std::function<void()> onComplete);

/// The same for a comic, after a pause for its last strip.
Routine HandleComicStripsWinRoutine();

/// The stickers pop into colour in groups, faster and faster.
Routine HandleNormalWinAnimateRoutine(GroupRevealFunc groupRevealFunc, float finishedCameraDuration,
                                      std::function<void()> onFadeOut,
                                      std::function<void()> onComplete);

/// Colour rises over the page from its foot.
Routine RevealRoutine();

/// The main page's pieces that a view of the camera's size shows from the origin.
PieceList GetAllStickerPiecesInsideCamera();
/// Those of the animated finale: all of the main page's, unless the book is very large.
PieceList GetAllAnimatedStickerPieces();

}  // namespace peel::WinReveal
