/*
 * Turns a stage file into a playable page: it finds the books, lifts the nested ones over the main
 * page, frames the page, and hands out slots one sticker at a time. Most methods read the main
 * book directly, so the book set-up must run after loading and before them. The comic strips work
 * from the slots added so far, so they come after the slots. The main book's highest sorting order
 * is shared: nested books are stacked on it first, and framing may then raise it.
 */
#include "puzzle/level/level_page.h"

#include <map>

#include "core/theme/theme.h"
#include "engine/base/log.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/board_scene.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/reveal/comic_strip_controller.h"
#include "puzzle/reveal/reveal_controller.h"
#include "puzzle/stage/stage.h"

namespace peel {
namespace {

constexpr float DefaultBorderWidth = 8;
constexpr float BorderDepth = 0.5f;

/// The top, bottom, left and right bars around a page.
std::array<Rect, 4> BarsAround(const Rect& page, float width) {
  // The top and bottom bars run the full outer width and the side bars the full outer height, so
  // they overlap at the corners and leave no gap there.
  const Rect outer = page.Expanded(Vec2(width));
  return {Rect{{outer.min.x, page.max.y}, outer.max}, Rect{outer.min, {outer.max.x, page.min.y}},
          Rect{outer.min, {page.min.x, outer.max.y}}, Rect{{page.max.x, outer.min.y}, outer.max}};
}

void Raise(SpriteRenderer& renderer, int orders) {
  renderer.SetSortingOrder(renderer.SortingOrder() + orders);
}

}  // namespace

LevelPage::LevelPage(Stage& stage) : stage(stage) {}

void LevelPage::Load(std::string_view stageFile) {
  stage->Deserialize(stageFile, InstantiateBook);
  // The search looks at the stage itself, not at the stored main book, which is still empty at
  // this point.
  if (!FindMainBook()) throw StageError("The stage has no main book");
}

Ref<Book> LevelPage::FindMainBook() const {
  Ref<Book> found;
  for (const Ref<Book>& book : stage->GetNode().FindAllInChildren<Book>(Search::IncludeInactive)) {
    if (book->bookData.isMainBook) found = book;
  }
  return found;
}

void LevelPage::SetupBook() {
  // A second pass would lift the nested books again and list them twice.
  if (mainBook) return;
  bookList = stage->GetNode().FindAllInChildren<Book>(Search::IncludeInactive);
  // Must be set before the loop, because the lift of a nested book is taken from the main book's
  // highest order and would fall back to 0 + 1 without it.
  mainBook = FindMainBook();
  for (const Ref<Book>& book : bookList) {
    book->Initialize();
    if (!book->bookData.isMainBook) SetupNestedBook(*book);
  }
  for (const StickerSet& set : mainBook->stickerSets) {
    // Nested books behind build stickers stay out of this list, though they are in the full book
    // list and were set up above.
    if (set.nestedBook && !set.isBuildSticker) nestedBooks.push_back(set.nestedBook);
  }
}

void LevelPage::SetupNestedBook(Book& book) const {
  const int lift = GetHighSortingOrder() + 1;
  book.SetActive(false);
  // Reset before the loop below, so that its old order does not add to the lift. With a highest
  // order of 40 the lift is 41, and a background at 3 goes to 44, which keeps the layers of the
  // book in their relative order.
  book.FirstBackground().SetSortingOrder(0);
  for (const Ref<Background>& background : book.backgrounds) {
    Raise(background->GetSpriteRenderer(), lift);
  }
  for (const StickerSet& set : book.stickerSets) {
    set.stickerSlot->SetBookParent(book);
    Raise(set.stickerSlot->GetSpriteRenderer(), lift);
  }
  for (const Ref<SpriteRenderer>& picture : book.nestedForeignStickers) Raise(*picture, lift);
}

void LevelPage::SetBackgroundBorder(Node& parent) {
  // A reference, so the raised value is written back to the book and later callers of
  // GetHighSortingOrder see it.
  int& highOrder = mainBook->content.highSortingOrder;
  for (const Ref<Background>& background : mainBook->backgrounds) {
    highOrder = std::max(highOrder, background->GetSortingOrder());
  }

  const Rect page = mainBook->FirstBackground().GetSpriteRenderer().Bounds();
  const float width = mainBook->bookData.borderWidth;
  const SpritePtr blank = Sprite::FromTexture(Texture::White());
  for (const Rect& area : BarsAround(page, width > 0 ? width : DefaultBorderWidth)) {
    SpriteRenderer& bar = AddPicture(parent, "borderWhite", blank, highOrder + 1);
    bar.SetColor(ui::palette::Paper);
    bar.SetSize(area.Size());
    bar.GetNode().SetWorldPosition(area.Center());
    borderList.emplace_back(bar);
  }
  // One order above the white bars, so it draws over them. Pages with comic strips get just the
  // white bars.
  if (!HasComicStrips())
    borderList.emplace_back(AddBlackBorder(parent, page.Size(), highOrder + 2));
  for (const Ref<SpriteRenderer>& border : borderList) border->GetNode().SetDepth(BorderDepth);
}

StickerSlot& LevelPage::AddSlot() {
  // The number of slots added so far is the next index, so this must be called once per sticker,
  // in order; a call past the last sticker throws in Set before the list changes.
  const int index = static_cast<int>(stickerSlotsList.size());
  const StickerSet& set = Set(index);
  set.stickerSlot->SetStickerIndex(index);
  set.stickerSlot->SetSprites(set.outline, set.color);
  return *stickerSlotsList.emplace_back(set.stickerSlot);
}

void LevelPage::SetupBookComicStrips() {
  if (!HasComicStrips()) return;
  std::map<std::string, Ref<ComicStripController>> bySection;
  for (const ComicStrip& strip : mainBook->content.comicStrips) {
    strip.comicStripController->SetupComicStrip(strip);
    // If two strips share a section, the later one receives its slots.
    bySection[strip.section] = strip.comicStripController;
  }
  for (const Ref<StickerSlot>& slot : stickerSlotsList) {
    // Slots in nested books belong to no strip and are passed over without an error.
    if (slot->BookParent() != mainBook) continue;
    if (const auto strip = bySection.find(slot->Section()); strip != bySection.end()) {
      strip->second->AddStickerSlot(*slot);
    } else {
      LogError("Sticker {} lies in no comic strip", slot->StickerIndex());
    }
  }
  // A second loop, because the first-time update and completion of a strip must wait until the
  // slots have been shared out.
  for (const ComicStrip& entry : mainBook->content.comicStrips) {
    const Ref<ComicStripController> strip = entry.comicStripController;
    std::ranges::copy(strip->GetBackgrounds(), std::back_inserter(comicStripBackgrounds));
    strip->UpdateComicStripForFirstTime();
    strip->SetupComplete();
  }
}

void LevelPage::SetupSecretGifts(std::span<const int> numbers) {
  for (const int number : numbers) {
    // With 20 stickers, number 20 marks index 19, while 0 and 21 are ignored instead of making
    // Slot throw.
    if (number >= 1 && number <= StickerCount()) Slot(number - 1).SetHasSecretGift();
  }
}

void LevelPage::SetupBackground() {
  for (const Ref<Book>& book : bookList) {
    const bool isCompleted = book->IsCompleted();
    for (const Ref<Background>& background : book->backgrounds) {
      background->Initialize(book == mainBook);
      // Comes after Initialize, so that the finished look is applied to a background that is
      // already set up.
      if (isCompleted) background->UpdateMaterial(1);
    }
  }
}

int LevelPage::BuildStickersCount() const {
  return static_cast<int>(
      std::ranges::count_if(mainBook->stickerSets, &StickerSet::isBuildSticker));
}

StickerSlot& LevelPage::Slot(int index) const { return *Set(index).stickerSlot; }

StickerPiece* LevelPage::PieceOn(int index) const {
  return Slot(index).GetNode().FindInChildren<StickerPiece>(Search::IncludeInactive);
}

bool LevelPage::IsOnMainPage(int index) const { return Slot(index).BookParent() == mainBook; }

bool LevelPage::IsFieldEmpty() const {
  // Looks at added slots only, so it is true before the first one is added.
  return std::ranges::none_of(stickerSlotsList, [](const auto& slot) { return slot->IsFilled(); });
}

void LevelPage::SetStickerSlotsToColored(bool isColored) const {
  for (const StickerSet& set : mainBook->stickerSets) {
    SpriteRenderer& renderer = set.stickerSlot->GetSpriteRenderer();
    // When not coloured, the white picture is put in place but the renderer is switched off, so
    // nothing shows until something enables it again.
    renderer.SetSprite(isColored ? set.color : set.white);
    renderer.SetEnabled(isColored);
  }
}

void LevelPage::ColorAtOnce() const {
  auto& reveal = mainBook->GetNode().Get<RevealController>();
  // The controller has to be given the book before it can fill it.
  reveal.SetupRevealController(*mainBook);
  reveal.InstantFill();
}

}  // namespace peel
