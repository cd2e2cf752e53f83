/*
 * Builds the calendar popup and turns its buttons into claims on DailyRewardController.
 * SetupRewardItems fills the cards from the reward list and has to run before AnimateShow, which
 * only refreshes their states and opens the popup. Each claim finds its reward by a day index from
 * 0, gives it through that controller and shows it in one shared RewardPopUp. That window's onHide
 * decides what follows: after today's claim the calendar closes too, and after a missed day it
 * stays open. The claims that follow an ad show their result only once the grant has been
 * committed.
 */
#include "events/daily_reward/daily_reward_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/balances/economy_tally.h"
#include "core/player/grant.h"
#include "core/util/number_format.h"
#include "economy/rows/reward_pop_up.h"
#include "events/daily_reward/daily_reward_controller.h"
#include "events/daily_reward/daily_reward_item.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;
using State = DailyRewardItem::State;

constexpr const char* DoublePlacement = "daily_reward_multiplier";
constexpr int SortingOrder = 950;
constexpr int Columns = 4;
/// The window is as wide as a row of cards and its own margins at the sides (a popup's are
/// large), so that no card meets its edge.
constexpr float WindowWidth =
    Columns * DailyRewardCardSize.x + (Columns - 1) * space::Tiny + 2 * space::Large;

// The controller must exist by the time this is called. The menu adds it after the popup, so AddTo
// and OnWake do without it.
DailyRewardController& Rewards() { return *DailyRewardController::Instance(); }

}  // namespace

void DailyRewardUIController::AddTo(Node& root) {
  View view;
  Node& node = root.AddChild("DailyRewardUIController");
  Elements cards;
  // The cards are collected in day order, and the other methods rely on that: index 0 is the card
  // "rewardItem1" for day 1.
  for (size_t i = 0; i < CardCount; ++i) {
    cards.push_back(DailyRewardCard("rewardItem" + std::to_string(i + 1)).Into(view.rewardItems));
  }
  // The double button goes into the view twice, as the Button and as the shine added to it, so
  // that the shine can be played and stopped by itself.
  const Element buttons = Row{
      PrimaryButton("buttonClaim_Green", "Claim")
          .Size(ButtonSize::Medium)
          .Into(view.buttonClaim_Green),
      VideoButton("buttonDouble", "Claim x2")
          .Size(ButtonSize::Medium)
          .Add<ImageShineEffect>()
          .Into(view.buttonDouble)
          .Into(view.imageShineEffect),
  };
  view.popup = Popup(node, "DailyRewardPopup",
                     {.title = "Daily rewards", .width = WindowWidth, .sortingOrder = SortingOrder},
                     Column{Caption("Come back every day for a new gift"),
                            Grid(Columns, DailyRewardCardSize, std::move(cards)).Gap(space::Tiny),
                            buttons.Gap(space::Small)}
                         .Gap(space::Small));
  // At 950 + 10 = 960 the reward window sorts above the calendar, which is still open beneath it.
  view.rewardPopUp = RewardPopUp::AddTo(node, SortingOrder + 10);
  node.Add<DailyRewardUIController>(view);
}

void DailyRewardUIController::OnWake() {
  view.buttonClaim_Green->onClick.Connect(this, &DailyRewardUIController::Claim);
  view.buttonDouble->onClick.Connect(this, &DailyRewardUIController::ClaimDouble);
  // The cards stay hidden until SetupRewardItems has something to put in them.
  for (const Ref<DailyRewardItem>& card : view.rewardItems) card->GetNode().SetActive(false);
}

bool DailyRewardUIController::IsShowing() const { return view.popup->IsShowing(); }

void DailyRewardUIController::SetupRewardItems() {
  const RewardList& days = Rewards().Rewards();
  for (size_t i = 0; i < view.rewardItems.size(); ++i) {
    DailyRewardItem& card = *view.rewardItems[i];
    // With five days in the list, cards 0 to 4 are shown and cards 5 and 6 are hidden.
    card.GetNode().SetActive(i < days.size());
    if (i >= days.size()) continue;
    // CreateReward adds to what is there, so a repeated setup would otherwise show each reward
    // twice.
    card.ClearRewards();
    if (const auto* bundle = days[i]->As<RewardBundleSO>()) {
      for (const RewardPtr& child : bundle->rewards) {
        // Money is held as a big integer and goes through the number format; other rewards print
        // their plain count.
        const std::string amount = child->As<RewardMoneySO>()
                                       ? Utils::FormatNumber(child->BigIntegerAmount()).Joined()
                                       : std::to_string(child->Amount());
        card.CreateReward(child->IconRewardPopUp(), "x" + amount);
      }
    }
    card.SetDay(static_cast<int>(i) + 1);
    card.SwitchState(State::Idle);
  }
}

void DailyRewardUIController::AnimateShow() {
  if (IsShowing()) return;
  const bool canClaim = Rewards().CanClaimReward();
  view.buttonClaim_Green->SetActive(canClaim);
  view.buttonDouble->SetActive(canClaim);
  // An earlier claim leaves the buttons disabled, so showing them again is not enough.
  if (canClaim) EnableButtonClaims();
  UpdateRewardItemsState();
  view.popup->Show();
}

void DailyRewardUIController::Hide() {
  if (!IsShowing()) return;
  view.popup->Hide({this, [this] {
                      if (onHide) onHide();
                    }});
}

void DailyRewardUIController::UpdateRewardItemsState() {
  const int today = Rewards().CurrentRewardIndex();
  // With today at 3, days 4 and up are idle, 3 is selected, and 0 to 2 are collected or missed.
  // Cards are indexed by day here, so the list may not have more days than there are cards.
  for (int day = 0; day < Rewards().DayCount(); ++day) {
    DailyRewardItem& card = *view.rewardItems[static_cast<size_t>(day)];
    if (day > today) {
      card.SwitchState(State::Idle);
    } else if (day == today) {
      card.SwitchState(State::Selected);
    } else if (DailyRewardController::HasClaimed(day)) {
      card.SwitchState(State::Deselected);
    } else {
      DailyRewardController::ForceHasNotClaimed(day);
      card.SwitchState(State::Missed);
    }
  }
}

void DailyRewardUIController::EnableButtonClaims() {
  view.buttonClaim_Green->SetInteractable(true);
  view.buttonDouble->SetInteractable(true);
  view.imageShineEffect->Play();
}

void DailyRewardUIController::DisableButtonClaims() {
  view.imageShineEffect->Stop();
  view.buttonClaim_Green->SetInteractable(false);
  view.buttonDouble->SetInteractable(false);
}

void DailyRewardUIController::HideWhenRewardHides() {
  // The window is shared and keeps its last callback, so each claim sets this anew before showing
  // a reward.
  view.rewardPopUp->onHide = {this, [this] { Hide(); }};
}

void DailyRewardUIController::Claim() {
  // The index and the reward are read once, before the claim, so that the card switched below is
  // the claimed day's even if claiming moves the index.
  const int today = Rewards().CurrentRewardIndex();
  const RewardPtr reward = Rewards().Rewards()[static_cast<size_t>(today)];
  // Disabled before anything is given, so that a second press cannot claim the day again.
  DisableButtonClaims();
  Rewards().Claim(*reward);
  HideWhenRewardHides();
  view.rewardPopUp->AnimateShow(reward, true);
  view.rewardItems[static_cast<size_t>(today)]->SwitchState(State::Deselected);
  OrvoAnalytics::ItemCollected(EconomyTally::GetAccumulatedRewards("daily_reward"));
}

void DailyRewardUIController::ClaimDouble() {
  AppController::Instance()->PayAfterRewardedAd(
      DoublePlacement,
      {this, [this] {
         // Read when the callback runs and not at the press, so the claim is for the day that is
         // current after the ad.
         const int today = Rewards().CurrentRewardIndex();
         const RewardPtr doubled =
             RewardSO::Multiply(*Rewards().Rewards()[static_cast<size_t>(today)], 2);
         Rewards().Claim(*doubled);
         // Until this callback runs the buttons stay enabled, so both ways to claim remain open if
         // it never does.
         DisableButtonClaims();
         // The video's grant saves the claim; the calendar shows it after that save.
         Grant::AfterCommit([page = Ref<DailyRewardUIController>(this), today, doubled] {
           // The page may have been destroyed before the commit. The day and the reward are
           // captured by value and do not depend on it.
           if (!page) return;
           page->view.rewardItems[static_cast<size_t>(today)]->SwitchState(State::Deselected);
           page->HideWhenRewardHides();
           page->view.rewardPopUp->AnimateShow(doubled, false);
         });
       }});
}

void DailyRewardUIController::ClaimMissed(int index) {
  const RewardPtr reward = Rewards().Rewards()[static_cast<size_t>(index)];
  DailyRewardController::ClaimMissed(*reward, index);
  Grant::AfterCommit([page = Ref<DailyRewardUIController>(this), reward] {
    if (!page) return;
    // Today's claim may have left its callback here, which would close the calendar after a missed
    // day's gift.
    page->view.rewardPopUp->onHide = {};
    page->view.rewardPopUp->AnimateShow(reward, true);
  });
}

}  // namespace peel
