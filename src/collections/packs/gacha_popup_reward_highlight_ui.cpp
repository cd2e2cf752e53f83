/*
 * Builds the large single-item display in two variants, one for rewards and one for cards, from a
 * shared layout. The shared builder attaches the component and looks up the two labels; each
 * variant then adds the one reference its own kind needs. The matching Set later fills in picture,
 * name and amount, so one display can be built once and show item after item.
 */
#include "collections/packs/gacha_popup_reward_highlight_ui.h"

#include "collections/cards/gacha_card_ui.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "economy/reward_so.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 FaceSize{638, 850};

}  // namespace

Element GachaPopupRewardHighlightUI::View(const Element& face) {
  return Stack{face.Size(FaceSize), Twinkles(FaceSize * 1.2f, 70),
               LightLabel("", style::Display).Name("textName").CenteredAt(anchor::Top, {0, 130}),
               Pill({Line("", style::Title.On(tone::Ink)).Name("textAmount")})
                   .CenteredAt(anchor::Bottom, {0, -100})}
      .Do([](Node& node) {
        // The texts are found by the names given above, so a part has to be renamed in both
        // places.
        auto& self = node.Add<GachaPopupRewardHighlightUI>();
        self.textName = PartOf(node, "textName").Get<Text>();
        self.textAmount = PartOf(node, "textAmount").Get<Text>();
      });
}

Element GachaPopupRewardHighlightUI::RewardView() {
  const Element face = Card({Stack{Symbol("burst", 540, palette::Gold.WithAlpha(0.3f)),
                                   Picture(nullptr, Vec2(400)).Name("iconImage")}},
                            tone::Paper);
  // Edit reaches the component that View has attached, so the icon can only be looked up after
  // View.
  return View(face).Name("rewardHighlight").Edit<GachaPopupRewardHighlightUI>([](auto& self) {
    self.iconImage = PartOf(self.GetNode(), "iconImage").template Get<Image>();
  });
}

Element GachaPopupRewardHighlightUI::CardView() {
  return View(GachaCardTile())
      .Name("cardHighlight")
      .Edit<GachaPopupRewardHighlightUI>([](auto& self) {
        self.gachaCardUI = self.GetNode().template FindInChildren<GachaCardUI>();
      });
}

// Needs the display from RewardView, since CardView leaves iconImage unset.
void GachaPopupRewardHighlightUI::Set(const RewardSO& reward) {
  iconImage->SetSprite(reward.IconRewardPopUp());
  textAmount->SetText("x " + std::to_string(reward.Amount()));
  if (reward.As<RewardMoneySO>()) textName->SetText("Money");
  // Key rewards are called gems on screen.
  if (reward.As<RewardKeySO>()) textName->SetText("Gems");
  if (const auto* powerUp = reward.As<RewardPowerUpSO>())
    textName->SetText(ToString(powerUp->Type()));
}

// Needs the display from CardView, the one that sets gachaCardUI.
void GachaPopupRewardHighlightUI::Set(const GachaCard& gachaCard) {
  gachaCardUI->SetCard(gachaCard);
  textAmount->SetText("x 1");
  textName->SetText("Card");
}

}  // namespace peel
