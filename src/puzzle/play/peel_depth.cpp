/*
 * Spreads the page in depth around the sticker being peeled, so that what is drawn under it lies
 * behind and what is drawn over it lies in front; smaller depths are nearer.
 * UpdateStickersZPosition compares sorting orders with the peeling sticker's, for the main slots
 * or for the open nested book, and Reset sets the moved nodes back to 0.
 */
#include "puzzle/play/peel_depth.h"

#include <span>

#include "puzzle/board/background.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"

namespace peel::PeelDepth {
namespace {

using Backgrounds = std::span<const Ref<Background>>;

/// The depths for what is drawn below the peeling sticker, level with it and above it.
struct Depths {
  float below, level, above;

  // With peelOrder 5 on the main page, order 3 gets 7, order 5 gets 0 and order 8 gets -7.
  float For(int order, int peelOrder) const {
    return order < peelOrder ? below : order > peelOrder ? above : level;
  }
};

constexpr Depths MainPage{7, 0, -7};
// Starts where MainPage ends: a sticker peeled in a nested book lies at -7, level with the nearest
// parts of the main page, and what covers it at -15.
constexpr Depths NestedPage{0, -7, -15};

/// The first background covers the page, and never moves.
Backgrounds FurtherBackgrounds(const Book& book) {
  // The book must have at least one background, as subspan(1) of an empty span is undefined.
  return Backgrounds(book.backgrounds).subspan(1);
}

/// A background that is level with the sticker stays with the one before it.
void PartMainBackgrounds(Backgrounds backgrounds, int peelOrder) {
  // Orders 2, 5, 5, 8 with peelOrder 5 get 7, 7, 7, -7: each result becomes the `level` of the
  // next. A first background of order 5 would get 0.
  Depths depths = MainPage;
  for (const Ref<Background>& background : backgrounds) {
    depths.level = depths.For(background->GetSortingOrder(), peelOrder);
    background->GetNode().SetDepth(depths.level);
  }
}

void PartForeignStickers(const Book& book, const Depths& depths, int peelOrder) {
  for (const Ref<SpriteRenderer>& picture : book.nestedForeignStickers) {
    picture->GetNode().SetDepth(depths.For(picture->SortingOrder(), peelOrder));
  }
}

void PartNestedBook(const LevelPage& page, const Book& book, const StickerSlot& peeling) {
  const int peelOrder = peeling.GetSortingOrder();
  for (const Ref<Background>& background : FurtherBackgrounds(book)) {
    background->GetNode().SetDepth(NestedPage.For(background->GetSortingOrder(), peelOrder));
  }
  PartForeignStickers(book, NestedPage, peelOrder);

  const bool isInBook = peeling.BookParent() == &book;
  for (const Ref<StickerSlot>& slot : page.Slots()) {
    const int order = slot->GetSortingOrder();
    // Lower slots stay at 0, which is NestedPage.below. If the peeling sticker is not from this
    // book, no slot moves.
    const bool moves = isInBook && (slot == &peeling || order > peelOrder);
    slot->GetNode().SetDepth(moves ? NestedPage.For(order, peelOrder) : 0);
  }
}

void PartMainSlots(const LevelPage& page, const StickerSlot& peeling) {
  const int peelOrder = peeling.GetSortingOrder();
  for (const Ref<StickerSlot>& slot : page.Slots()) {
    if (slot->BookParent() != page.MainBook()) continue;
    const int order = slot->GetSortingOrder();
    // A filled slot of the same order counts as lying over the peeling one, so it goes to -7 and
    // not to 0.
    const bool coversIt = order == peelOrder && slot != &peeling && slot->IsFilled();
    slot->GetNode().SetDepth(coversIt ? MainPage.above : MainPage.For(order, peelOrder));
    if (order < peelOrder) slot->PauseShineEffect();
  }
}

void Flatten(Backgrounds backgrounds) {
  for (const Ref<Background>& background : backgrounds) background->GetNode().SetDepth(0);
}

}  // namespace

void UpdateStickersZPosition(const GameController& level, int stickerIndex) {
  const LevelPage& page = level.Page();
  const StickerSlot& peeling = page.Slot(stickerIndex);
  const int peelOrder = peeling.GetSortingOrder();

  PartMainBackgrounds(page.ComicStripBackgrounds(), peelOrder);
  if (const Ref<Book> open = level.CurrentNestedBook()) {
    PartNestedBook(page, *open, peeling);
  } else {
    PartMainSlots(page, peeling);
  }
  // A call of its own, so that `level` starts at 0 again and takes nothing over from the comic
  // strip.
  PartMainBackgrounds(FurtherBackgrounds(*page.MainBook()), peelOrder);
  PartForeignStickers(*page.MainBook(), MainPage, peelOrder);
}

void Reset(const GameController& level) {
  const LevelPage& page = level.Page();
  const Ref<Book> open = level.CurrentNestedBook();
  for (const Ref<StickerSlot>& slot : page.Slots()) {
    slot->GetNode().SetDepth(0);
    // Only PartMainSlots pauses the shine, and it runs with no nested book open.
    if (!open) slot->ContinueShineEffect();
  }
  ResetBackgrounds(*page.MainBook());
  Flatten(page.ComicStripBackgrounds());
  if (open) ResetBackgrounds(*open);
}

void ResetBackgrounds(const Book& book) { Flatten(FurtherBackgrounds(book)); }

}  // namespace peel::PeelDepth
