#pragma once

#include <vector>

#include "engine/base/ref.h"

// The rhythms of the animated finale. Each cuts the pieces into consecutive groups, of which the
// last holds whatever is left.

namespace peel {

class StickerPiece;

using PieceList = std::vector<Ref<StickerPiece>>;
using PieceGroups = std::vector<PieceList>;
using GroupRevealFunc = PieceGroups (*)(const PieceList& pieces);

PieceGroups GetGroupReveal1By1(const PieceList& pieces);
/// Size k is used k times.
PieceGroups GetGroupReveal122333(const PieceList& pieces);
PieceGroups GetGroupReveal2468(const PieceList& pieces);

}  // namespace peel
