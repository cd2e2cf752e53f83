/*
 * Builds the blimp as nested nodes, blimp, scaler and icon, with the reward picture and the amount
 * below the icon, so that each moves with everything above it. The picture and the text start
 * empty and can be filled through the returned references.
 */
#include "ads/blimp/blimp_view.h"

#include "core/interaction/clickable_sprite.h"
#include "core/theme/art.h"
#include "core/theme/theme.h"
#include "engine/physics/polygon_collider.h"
#include "engine/text/world_text.h"
#include "puzzle/board/board_look.h"
#include "puzzle/play/sticker_drag.h"

namespace peel {
namespace {

/// In world units; the drawing is 480 by 300.
constexpr Vec2 IconSize{4.2f, 2.625f};
/// The paper band across its middle, where the reward is shown.
constexpr Vec2 BandCentre{-0.175f, 0.175f};
constexpr float RewardIconSize = 0.85f;
constexpr float RewardIconX = -0.42f;
constexpr float AmountX = 0.42f;
constexpr float AmountFontSize = 0.7f;
/// Over the page and its secret gift, under the tray and the buttons.
constexpr int SortingOrder = BoardOrder::NestedArrow + 4;

}  // namespace

BlimpView BuildBlimpView(Node& parent) {
  BlimpView view;
  Node& blimp = parent.AddChild("blimp");
  view.blimp = blimp;
  Node& scaler = blimp.AddChild("scaler");
  view.scaler = scaler;

  SpriteRenderer& icon = AddPicture(scaler, "icon", ui::ArtSprite("ads/blimp"), SortingOrder);
  // 480 by 300 becomes 4.2 by 2.625, which is 0.00875 units a pixel both ways, so the drawing is
  // not stretched.
  icon.SetSize(IconSize);
  view.icon = icon;
  Node& iconNode = icon.GetNode();

  SpriteRenderer& reward = AddPicture(iconNode, "rewardIcon", {}, SortingOrder + 1);
  reward.SetSize(Vec2(RewardIconSize));
  // -0.175 - 0.42 puts the icon at x = -0.595; the amount's anchor below lands at -0.175 + 0.42 =
  // 0.245.
  reward.GetNode().SetLocalPosition(BandCentre + Vec2(RewardIconX, 0));
  view.rewardIcon = reward;

  Node& anchor = iconNode.AddChild("textAmountAnchor");
  anchor.SetLocalPosition(BandCentre + Vec2(AmountX, 0));
  view.textAmountAnchor = anchor;
  auto& amount = anchor.AddChild("textAmount").Add<WorldText>("", AmountFontSize);
  amount.SetColor(ui::palette::White);
  amount.SetOutline(ui::palette::Ink);
  amount.SetSortingOrder(SortingOrder + 1);
  view.textAmount = amount;

  // The tap area is the drawing's whole rectangle, centred on the icon, not the outline of the
  // blimp.
  iconNode.Add<PolygonCollider>(Rect{-IconSize / 2.0f, IconSize / 2.0f});
  view.clickable = iconNode.Add<ClickableSprite>(
      LayerMask{Layer::UI(), Layer::Named(StickerDrag::BoardLayerName)});
  blimp.SetActive(false);
  return view;
}

}  // namespace peel
