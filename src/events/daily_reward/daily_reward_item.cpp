/*
 * Draws one day's card and moves it between four looks. SwitchState drops a repeat of the current
 * state and otherwise picks the method that sets the particle, the claim panel and, through
 * SetLook, the text and colours. The reward cells are rebuilt from a kept list each time a reward
 * is added, and SetLook dims or restores the cells that exist at that moment. The button of a
 * missed day goes through a rewarded ad and then passes the day to the popup's controller.
 * DailyRewardCard builds the nodes and joins the component to them by name.
 */
#include "events/daily_reward/daily_reward_item.h"

#include <algorithm>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "events/daily_reward/daily_reward_ui_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr const char* MissedPlacement = "daily_reward_missed";
constexpr float RewardScaleOffset = 0.3f;
constexpr float PunchedScale = 1.25f;
/// The room for the day's rewards, inside the card's own margins.
constexpr Vec2 CellArea{DailyRewardCardSize.x - 2 * space::Tiny, 196};

}  // namespace

void DailyRewardItem::OnWake() {
  view.buttonClaimMissed->onClick.Connect(this, &DailyRewardItem::OnClaim_Clicked);
}

void DailyRewardItem::SwitchState(State state) {
  // currentState starts as Idle, so without hasState the first switch to Idle would count as a
  // repeat and the card would never get its idle look.
  if (hasState && state == currentState) return;
  hasState = true;
  currentState = state;
  switch (state) {
    case State::Idle:
      SetIdle();
      break;
    case State::Selected:
      Select();
      break;
    case State::Deselected:
      Deselect(false);
      break;
    case State::Missed:
      Missed();
      break;
  }
}

void DailyRewardItem::SetLook(const std::string& status, Color color, Color background, bool grey) {
  view.textStatus->SetText(status);
  view.textStatus->SetColor(color);
  view.imageBackground->SetColor(background);
  // Only cells that exist now are touched, so a card's rewards are created before its state is
  // switched. Setting 1 as well as 0.5 matters, because the same cells live on from one state to
  // the next.
  for (const Ref<Node>& cell : rewardUIs) {
    for (const Ref<Image>& image : cell->FindAllInChildren<Image>(Search::IncludeInactive)) {
      image->SetAlpha(grey ? 0.5f : 1);
    }
  }
}

void DailyRewardItem::SetIdle() {
  view.particle->SetActive(false);
  view.panelClaim->SetActive(false);
  // The day number is written only here, so SetDay has to come before the switch to Idle.
  SetLook("day " + std::to_string(day), palette::Ink, palette::White, false);
}

void DailyRewardItem::Select() {
  TweenShortcuts::ScaleIn(view.particle, PopInSeconds);
  view.panelClaim->SetActive(false);
  SetLook("today", palette::White, palette::Orange, false);
}

void DailyRewardItem::Deselect(bool animateClaimButton) {
  view.particle->SetActive(false);
  if (animateClaimButton) {
    TweenScale(view.panelClaim, 0, PopOutSeconds).Ease(Ease::OutBack);
  } else {
    view.panelClaim->SetActive(false);
  }
  SetLook("collected", palette::SoftInk, palette::Edge, true);
}

void DailyRewardItem::Missed() {
  view.particle->SetActive(false);
  view.panelClaim->SetActive(true);
  // The click's punch tweens this same scale, so it is put back to full size before the panel is
  // offered again.
  view.panelClaim->SetScale(1);
  SetLook("missed", palette::White, palette::Red, false);
}

void DailyRewardItem::ClearRewards() {
  for (const Ref<Node>& cell : rewardUIs) cell->Destroy();
  // Both lists go together: were shownRewards kept, the next CreateReward would build the old
  // cells again.
  rewardUIs.clear();
  shownRewards.clear();
}

void DailyRewardItem::CreateReward(SpritePtr sprite, const std::string& amount) {
  shownRewards.emplace_back(std::move(sprite), amount);
  // The scale falls with the number of rewards, so the earlier cells are now too large; all of
  // them are rebuilt from shownRewards.
  for (const Ref<Node>& cell : rewardUIs) cell->Destroy();
  rewardUIs.clear();
  // Each of n cells gets a share of the room, and a little more when there are several, as far as
  // the row of them still fits the card's width.
  const float count = static_cast<float>(shownRewards.size());
  // One reward gets 1, two get 0.5 + 0.15 = 0.65 each, and three about 0.43. The count is at least
  // 1, because the new reward was added first.
  const float share = 1 / count + (shownRewards.size() == 1 ? 0 : RewardScaleOffset) / count;
  const float scale =
      std::min(share * CellArea.y / RewardCellSize.y, CellArea.x / (count * RewardCellSize.x));
  for (const auto& [icon, text] : shownRewards) {
    // The holder takes the scaled size and its content the same factor, so that the two match in
    // the row.
    rewardUIs.push_back(Element("rewardUI")
                            .Size(RewardCellSize * scale)
                            .With(RewardCell(icon, text).Scale(scale))
                            .Build(*view.rewardParent));
  }
}

void DailyRewardItem::OnClaim_Clicked() {
  // The punch is feedback only: the request for the ad below does not wait for it.
  MakeSequence(this)
      .Append(TweenScale(view.panelClaim, PunchedScale, PopOutSeconds).Ease(Ease::OutBack))
      .Append(TweenScale(view.panelClaim, 1, PopOutSeconds).Ease(Ease::OutBack));
  AppController::Instance()->PayAfterRewardedAd(
      MissedPlacement, {this, [this] {
                          // The page is looked up when the callback runs, since it may be gone by
                          // then. Days count from 1 and the page's index from 0, so day 3 claims
                          // index 2.
                          if (const auto page = DailyRewardUIController::Instance()) {
                            page->ClaimMissed(day - 1);
                          }
                          SwitchState(State::Deselected);
                        }});
}

Element DailyRewardCard(std::string name) {
  const Element content = Column{
      Line("", style::Body).Name("textStatus"),
      Stack{Rays(DailyRewardCardSize.x).Name("particle").Hidden(),
            Row{}.Gap(0).Name("rewardParent")}
          .Size(CellArea),
      Stack{VideoButton("buttonClaimMissed", "Claim", tone::Sky).Size(ButtonSize::Small * 0.7f)}
          .Name("panelClaim")
          .Hidden(),
  };
  return Stack{Shape(palette::White, radius::Large).Fill().Name("imageBackground"),
               content.Gap(space::Tiny).At(anchor::Top, {0, -space::Small})}
      .Name(std::move(name))
      .Size(DailyRewardCardSize)
      .Do([](Node& node) {
        // These names are the ones given to the parts above, and a part renamed in one place has
        // to be renamed in the other. The component is added once the view is complete, because
        // OnWake connects to its button.
        DailyRewardItem::View view{
            .imageBackground = PartOf(node, "imageBackground").Get<Image>(),
            .textStatus = PartOf(node, "textStatus").Get<Text>(),
            .particle = PartOf(node, "particle"),
            .panelClaim = PartOf(node, "panelClaim"),
            .buttonClaimMissed = PartOf(node, "buttonClaimMissed").Get<Button>(),
            .rewardParent = PartOf(node, "rewardParent"),
        };
        node.Add<DailyRewardItem>(view);
      });
}

}  // namespace peel
