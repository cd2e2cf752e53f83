/*
 * Splits a list of pieces into consecutive groups; the three rhythms differ only in the size
 * generator they give to Cut.
 */
#include "puzzle/reveal/reveal_groups.h"

namespace peel {
namespace {

/// `nextSize` is asked for the size of each group in turn.
PieceGroups Cut(const PieceList& pieces, auto nextSize) {
  PieceGroups groups;
  size_t room = 0;
  for (const Ref<StickerPiece>& piece : pieces) {
    if (room == 0) {
      // Asked only when a piece is waiting, so an empty list gives no groups. The size must be at
      // least 1, or the decrement below wraps around.
      room = nextSize();
      groups.emplace_back();
    }
    groups.back().push_back(piece);
    --room;
  }
  return groups;
}

}  // namespace

PieceGroups GetGroupReveal1By1(const PieceList& pieces) {
  return Cut(pieces, [] { return size_t{1}; });
}

// Eight pieces fall into groups of 1, 2, 2 and 3.
PieceGroups GetGroupReveal122333(const PieceList& pieces) {
  return Cut(pieces, [size = size_t{0}, usesLeft = size_t{0}]() mutable {
    if (usesLeft == 0) usesLeft = ++size;
    --usesLeft;
    return size;
  });
}

PieceGroups GetGroupReveal2468(const PieceList& pieces) {
  return Cut(pieces, [size = size_t{0}]() mutable { return size += 2; });
}

}  // namespace peel
