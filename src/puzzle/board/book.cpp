/*
 * Prepares a built page for play and answers whether its stickers are in place. Initialize reads
 * bookData.isMainBook, so that has to be set first; a main page is only centred, while a nested
 * one also gains furniture placed around its first background.
 */
#include "puzzle/board/book.h"

#include <algorithm>

#include "core/theme/theme.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_mask.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/nested_book_close_button.h"
#include "puzzle/board/sticker_slot.h"

namespace peel {
namespace {

constexpr float PageDepth = 40;

constexpr Vec2 OverlaySize{50, 50};
constexpr float OverlayDepth = 0.5f;
constexpr Color OverlayColor = ui::palette::Ink.WithAlpha(0.75f);

constexpr float FrameDepth = -15;
/// How far the frame's picture reaches beyond the page, its shadow included.
constexpr float FrameOverhang = 0.4f;

/// From the page's corner, in halves of the button.
constexpr Vec2 CloseButtonShift{0.05f, 0.23f};

}  // namespace

void Book::Initialize() {
  Node& node = GetNode();
  initialScale = node.Scale();
  node.SetLocalPosition(Vec2(0));
  node.SetDepth(PageDepth);
  if (bookData.isMainBook) return;

  AddNestedFurniture();
  // Runs after the furniture is added so that it changes layer too. Inactive renderers, such as a
  // hidden completion stamp or rig, are included because they would otherwise keep their old layer
  // when shown.
  for (const auto& renderer : node.FindAllInChildren<SpriteRenderer>(Search::IncludeInactive)) {
    renderer->SetSortingLayer(SortingLayer::NestedBook);
  }
}

void Book::AddNestedFurniture() {
  Node& node = GetNode();
  const SpritePtr& page = FirstBackground().SpriteNone();

  SpriteRenderer& overlay = AddPicture(node, "overlay", Sprite::FromTexture(Texture::White()), 0);
  overlay.SetSize(OverlaySize);
  overlay.SetColor(OverlayColor);
  overlay.GetNode().SetDepth(OverlayDepth);

  SpriteRenderer& frame =
      AddPicture(node, "frame", BoardSprite("nested-frame"), BoardOrder::NestedFrame);
  frame.SetSize(page->Size() + 2 * FrameOverhang);
  frame.SetHollow(true);
  frame.GetNode().SetDepth(FrameDepth);
  frame.GetNode().Add<SpriteMask>(page);

  const SpritePtr cross = BoardSprite("nested-close");
  Node& button = AddPicture(node, "closeButton", cross, BoardOrder::NestedFrame + 1).GetNode();
  // The page's corner plus a fraction of the cross's half size: a corner at (2, 3) and cross
  // bounds reaching (0.5, 0.5) put the button at (2.025, 3.115).
  button.SetLocalPosition(page->Bounds().max + CloseButtonShift * cross->Bounds().max);
  button.Add<PolygonCollider>(cross->Bounds());
  closeButton = button.Add<NestedBookCloseButton>();
}

// Build stickers count as done whatever their slot holds, and a book without stickers is complete.
bool Book::IsCompleted() const {
  return std::ranges::all_of(stickerSets, [](const StickerSet& set) {
    return set.isBuildSticker || set.stickerSlot->IsFilled();
  });
}

Background& Book::FirstBackground() const { return *backgrounds.at(0); }

PolygonCollider& Book::GetCollider() const { return GetNode().Get<PolygonCollider>(); }

// Needs a nested book that Initialize has furnished, since closeButton is empty until then.
void Book::SetCloseButtonEnabled(bool enabled) { closeButton->SetInteractable(enabled); }

}  // namespace peel
