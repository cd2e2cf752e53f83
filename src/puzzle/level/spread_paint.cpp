/*
 * Sends paint to one of two masks, the main one or the nested one. Set-up ties each background to
 * a mask, and a placed piece later drops its blob into the mask chosen by the same rule, so both
 * sides must change together. The materials, masks and cameras belong to the shared
 * PaintController; nothing is kept here.
 */
#include "puzzle/level/spread_paint.h"

#include <span>

#include "puzzle/board/background.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/level/level_page.h"
#include "puzzle/reveal/comic_strip_controller.h"
#include "puzzle/reveal/paint_controller.h"

namespace peel::SpreadPaint {
namespace {

/// Neighbouring strips take turns at the two masks, so that paint never bleeds across.
bool UsesNestedMask(size_t stripIndex) { return stripIndex % 2 == 1; }

// A slot whose section matches no strip falls back to index 0, and so to the main mask.
size_t StripIndexOf(const Book& book, const StickerSlot& slot) {
  const auto& strips = book.content.comicStrips;
  const auto found = std::ranges::find(strips, slot.Section(), &ComicStrip::section);
  return found == strips.end() ? 0 : static_cast<size_t>(found - strips.begin());
}

void SetupMainBook(const Book& book, PaintController& paint) {
  SpriteRenderer& target = book.FirstBackground().GetSpriteRenderer();
  book.FirstBackground().SetupTargetPaint(paint.MaterialPaint(), paint.MaskRenderTexture());
  // The first background has been set up as the target, and the rest are given its renderer. The
  // list must hold at least one, or subspan(1) is out of range.
  for (const Ref<Background>& background : std::span(book.backgrounds).subspan(1)) {
    background->SetupPaint(paint.MaterialPaint(), paint.MaskRenderTexture(), target);
  }

  const auto& strips = book.content.comicStrips;
  for (size_t index = 0; index < strips.size(); ++index) {
    // Strips 0 and 2 take the main mask, 1 and 3 the nested one, as in HandlePaintSticker.
    if (UsesNestedMask(index)) {
      strips[index].comicStripController->HandleSetupSecondPaintBackground(target);
    } else {
      strips[index].comicStripController->HandleSetupPaintBackground(target);
    }
  }
  if (!strips.empty()) paint.SetupPaintNestedCameraTargetRenderer(target);
  paint.SetupPaintCameraEnableSyncPosition(false);
  paint.SetupPaintCameraTargetRenderer(target);
}

void SetupNestedBook(const Book& book, const PaintController& paint) {
  Background& first = book.FirstBackground();
  first.SetupTargetPaint(paint.MaterialPaintNested(), paint.NestedMaskRenderTexture());
  for (const Ref<Background>& background : std::span(book.backgrounds).subspan(1)) {
    background->SetupPaintNested(paint.MaterialPaintNested(), paint.NestedMaskRenderTexture(),
                                 first.GetSpriteRenderer());
  }
}

}  // namespace

void SetupPaintBackground(const GameController& level) {
  PaintController& paint = *PaintController::Instance();
  const LevelPage& page = level.Page();
  // A count level leaves its main book unpainted, which matches the missing main blob in
  // HandlePaintSticker; its unfinished nested books are still set up.
  if (!level.FirstTime().IsCountLevel()) SetupMainBook(*page.MainBook(), paint);
  for (const Ref<Book>& book : page.BookList()) {
    if (book != page.MainBook() && !book->IsCompleted()) SetupNestedBook(*book, paint);
  }
}

void SetupPaintStickers(const LevelPage& page) {
  const SpriteRenderer& target = page.MainBook()->FirstBackground().GetSpriteRenderer();
  for (const StickerSet& set : page.MainBook()->stickerSets) {
    if (!set.isBuildSticker) set.stickerSlot->SetupPaint(target, set.white, set.color);
  }
}

void HandlePaintSticker(const GameController& level, const StickerPiece& piece, bool isInstant) {
  if (!level.state.isSpreadPaintEnabledOnStart) return;
  const LevelPage& page = level.Page();
  const int index = piece.StickerIndex();
  // A trigger sticker spreads no colour until its nested book has given it the final sprite.
  if (page.Set(index).nestedBook && !piece.HasTransformedToFinalSprite()) return;

  PaintController& paint = *PaintController::Instance();
  const Vec2 position = piece.GetNode().WorldPosition();
  Ref<Paint> blob;
  // Strips are asked about first, so on such a page the strip alone picks the mask.
  if (page.HasComicStrips()) {
    blob = UsesNestedMask(StripIndexOf(*page.MainBook(), page.Slot(index)))
               ? paint.PaintNestedSticker(position, nullptr)
               : paint.PaintSticker(position);
  } else if (!page.IsOnMainPage(index)) {
    // Off the main page, the blob is handed the node of the slot's own book.
    blob = paint.PaintNestedSticker(position, page.Slot(index).BookParent()->GetNode());
  } else if (!level.FirstTime().IsCountLevel()) {
    blob = paint.PaintSticker(position);
  }
  // The blob is still null here for a main-page piece of a count level.
  if (blob && isInstant) blob->SetMaxScaleInstantly();
}

}  // namespace peel::SpreadPaint
