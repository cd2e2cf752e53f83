#pragma once

#include "engine/scene/node.h"

namespace peel {

class Book;
class NestedArrow;
class StickerOutline;

/// On a piece that opens a nested book: shows when a slot inside that book is bookmarked.
class NestedBookmarkSignal : public Component {
 public:
  NestedBookmarkSignal(Ref<Book> nestedBook, StickerOutline& outline);

  void SetArrow(NestedArrow& newArrow);

 private:
  void Update() override;

  Ref<Book> nestedBook;
  Ref<StickerOutline> outline;
  Ref<NestedArrow> arrow;
};

}  // namespace peel
