#pragma once

#include "puzzle/board/sticker_set.h"
#include "puzzle/reveal/reveal_groups.h"

namespace peel {

/// What the finales have in common.
namespace finale {

Book& MainBook();
const StickerSet& SetOf(const StickerPiece& piece);
/// The placed pieces, without those of nested books.
PieceList MainPagePieces();

/// Starts the camera towards the middle of the page and its farthest zoom.
void PullCameraBack(float moveSeconds, float zoomSeconds);
/// Turns the screen white, and lets it clear.
void Flash();
/// Shows the piece's own picture in place of its rig.
void PutRigAway(StickerPiece& piece);

/// Which result screen throws the confetti.
enum class Confetti { Ordinary, Weekly, Gacha };
void ThrowConfetti(Confetti confetti);

}  // namespace finale
}  // namespace peel
