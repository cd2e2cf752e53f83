/*
 * Builds one prize's cell and moves it between its looks. One of the two Init overloads fills in
 * the picture and the amount, from a live-ops item or from a reward object. After that
 * ShowParticle puts rays behind the prize, and DisableIcon marks it as collected and takes the
 * rays away.
 */
#include "store/offer_group/reward_item_ui.h"

#include <string>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/grayscale_modifier.h"
#include "core/kit/kit.h"
#include "economy/reward_so.h"
#include "engine/tween/tweens.h"
#include "store/live_ops/balancy_manager.h"
#include "store/offer_group/offer_pictures.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 CellSize{180, 196};
constexpr float IconHeight = 140;
constexpr float PopSeconds = 0.25f;
constexpr float RayScale = 0.8f;
constexpr float RaySize = 260;

}  // namespace

// The component sits on the scaled cell, not on the holder placed in the parent. At scale 0.7 the
// cell keeps its 180 by 196 while the holder takes 126 by 137.2.
RewardItemUI& RewardItemUI::AddTo(Node& parent, float scale) {
  View view;
  const Element cell =
      Stack{Picture(nullptr, Vec2(IconHeight)).Name("icon").Into(view.icon),
            Line("", style::Heading.Sized(52).On(tone::Plum))
                .Name("noAdsAmountText")
                .CenteredAt(anchor::Center, {0, -18})
                .Hidden()
                .Into(view.noAdsAmountText),
            Pill({Line("", style::Body.Sized(48).On(tone::Plum))
                      .Name("amountText")
                      .Into(view.amountText)})
                .Name("amountBg")
                .At(anchor::Bottom)
                .Into(view.amountBg),
            DoneBadge().Name("checkmark").CenteredAt(anchor::Bottom, {0, 30}).Into(view.checkmark)}
          .Name("rewardItemUI")
          .Size(CellSize)
          .Scale(scale)
          .CenteredAt(anchor::Center)
          .Add<GrayscaleModifier>()
          .Into(view.grey);
  // Layouts do not scale, so the holder takes the room that the scaled cell shows.
  Node& node = Element("rewardItemHolder").Size(CellSize * scale).With(cell).Build(parent).Child(0);
  view.grey->targetImages = {view.icon};
  return node.Add<RewardItemUI>(view);
}

void RewardItemUI::OnWake() { view.checkmark->SetActive(false); }

void RewardItemUI::Init(const ItemWithAmount& item) {
  view.amountText->SetText(std::to_string(item.count));
  // Hidden before SetItemPicture runs, which turns it on again for the no-ads hours.
  view.noAdsAmountText->SetActive(false);
  SetItemPicture(item.itemId, item.count);
  view.icon->SetPreserveAspect(true);
}

void RewardItemUI::Init(const RewardSO& reward) {
  view.amountText->SetText(std::to_string(reward.Amount()));
  view.noAdsAmountText->SetActive(false);
  view.icon->SetSprite(reward.IconRewardPopUp());
  view.icon->SetPreserveAspect(true);
}

void RewardItemUI::SetItemPicture(int itemId, int count) {
  const auto manager = BalancyManager::Instance();
  const BalancyManager::RewardUnny* entry = manager ? manager->GetRewardUnnyById(itemId) : nullptr;
  // Without an entry the picture stays as it was, and the amount set by Init still shows.
  if (!entry) return;
  if (entry->hideAmountPanel) view.amountBg->SetActive(false);
  // The amount panel is settled above this early return, so hideAmountPanel holds for keys shown
  // as gems too.
  if (itemId == LiveOpsItem::Keys && IsOfferLinearFtue()) {
    view.icon->SetSprite(IconSprite("gem-stone"));
    return;
  }
  if (itemId == LiveOpsItem::HourlyNoAds) {
    // A count of 2 reads "2HR".
    view.noAdsAmountText->SetText(std::to_string(count) + "HR");
    view.noAdsAmountText->SetActive(true);
  }
  view.icon->SetSprite(entry->rewardSprite);
}

void RewardItemUI::DisableIcon() {
  view.grey->Apply();
  TweenShortcuts::ScaleOut(view.amountBg, PopSeconds).Ease(Ease::OutBack).OnComplete([this] {
    // A collected cell can be disabled again at a later purchase answer; this check keeps its tick
    // from popping in anew.
    if (view.checkmark->IsActive()) return;
    view.checkmark->SetActive(true);
    TweenShortcuts::ScaleIn(view.checkmark, PopSeconds).Ease(Ease::OutBack);
  });
  if (particleRay) particleRay->SetActive(false);
}

void RewardItemUI::ShowParticle() {
  // The rays are built at first need and reused afterwards. As the first sibling they are drawn
  // behind the picture.
  if (!particleRay) {
    particleRay = Rays(RaySize).Scale(RayScale).Build(GetNode());
    particleRay->SetAsFirstSibling();
  }
  particleRay->SetActive(true);
}

}  // namespace peel
