/*
 * Polls the nested book on every update and shows the answer in two places: the outline is
 * visible, and the arrow wears its bookmark look, while at least one slot of that book is
 * bookmarked.
 */
#include "puzzle/board/effects/nested_bookmark_signal.h"

#include <algorithm>

#include "puzzle/board/book.h"
#include "puzzle/board/effects/nested_arrow.h"
#include "puzzle/board/effects/sticker_outline.h"
#include "puzzle/board/sticker_slot.h"

namespace peel {

NestedBookmarkSignal::NestedBookmarkSignal(Ref<Book> nestedBook, StickerOutline& outline)
    : nestedBook(nestedBook), outline(outline) {}

// Until an arrow is set, Update drives the outline alone.
void NestedBookmarkSignal::SetArrow(NestedArrow& newArrow) { arrow = newArrow; }

void NestedBookmarkSignal::Update() {
  const bool hasBookmark = std::ranges::any_of(nestedBook->stickerSets, [](const StickerSet& set) {
    return set.stickerSlot->IsBookmarked();
  });
  outline->SetVisible(hasBookmark);
  if (arrow) hasBookmark ? arrow->SetBookmarkArrow() : arrow->SetNormalArrow();
}

}  // namespace peel
