#pragma once

#include "puzzle/board/board_look.h"

namespace peel {

/// The arrow above a sticker that opens a nested book.
class NestedArrow : public SpriteRenderer {
 public:
  NestedArrow() : SpriteRenderer(nullptr, BoardOrder::NestedArrow) { SetNormalArrow(); }

  void SetNormalArrow() { SetSprite(normalArrow); }
  void SetBookmarkArrow() { SetSprite(bookmarkArrow); }

 private:
  SpritePtr normalArrow = BoardSprite("arrow");
  SpritePtr bookmarkArrow = BoardSprite("arrow-bookmark");
};

}  // namespace peel
