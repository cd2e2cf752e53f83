/*
 * Plays the ladder offer in a booted game: its popup, its steps and payments, its places in the
 * menu and its effect on a running level. Tests first move the clock until the ladder is the
 * current group, then show the popup and read the cells through their buttons and texts. Some swap
 * in an altered copy of the group, which is handed over by pointer and so has to outlive its use.
 */
#include "store/offer_group/progressive_offer_popup.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "core/kit/element.h"
#include "core/player/user_data.h"
#include "economy/reward_so.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "puzzle/game_controller.h"
#include "shell/purchases/hub_purchases.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/live_ops/balancy_profile.h"
#include "store/offer_group/offer_group_floating_button.h"
#include "store/offer_group/offer_group_popup_activator.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/progressive_offer_item_ui.h"
#include "store/offer_group/progressive_offer_shop_item.h"
#include "store/offer_group/reward_item_ui.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

class ProgressiveOfferPopupTest : public PurchaseTest {
 protected:
  static BalancyManager& Manager() { return *BalancyManager::Instance(); }

  // The rotation opens with the collection event, and the ladder follows it after a rest.
  OfferGroupInfo BootIntoLadder() {
    Boot();
    // The level is raised before the clock jumps five days, so the rotation is worked out for a
    // level 5 player; the two seconds let it reach the ladder.
    BalancyProfile::SetLevel(5);
    RunFrames();
    services->GetServerClock().Shift(TimeSpan::FromHours(24 * 5));
    RunSeconds(2);
    // Reading the value throws if no group is running, so a broken rotation stops the test here
    // and not in a later lookup.
    const OfferGroupInfo offer = Manager().OfferGroupService().CurrentOfferGroupInfo().value();
    EXPECT_TRUE(offer.group->AsProgressiveOffer());
    return offer;
  }

  void GoToMenu() {
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(2);
  }

  // The search includes inactive nodes because the popup is also needed before it is shown and
  // after it is hidden. The result is dereferenced at once, so the popup must exist in the loaded
  // scenes.
  static ProgressiveOfferPopup& Popup() {
    return *World::Get().Find<ProgressiveOfferPopup>(Search::IncludeInactive);
  }

  ProgressiveOfferItemUI& Cell(int index) { return *Popup().Items().at(index); }
  static Button& BuyButton(ProgressiveOfferItemUI& cell) {
    return *cell.GetNode().FindInChildren<Button>(Search::IncludeInactive);
  }
  // The button's label doubles as the step's state: it reads FREE, a store price or COLLECTED.
  static std::string PriceOf(ProgressiveOfferItemUI& cell) {
    return BuyButton(cell).GetNode().FindInChildren<Text>(Search::IncludeInactive)->GetText();
  }
  static bool IsLocked(ProgressiveOfferItemUI& cell) {
    return ui::PartOf(cell.GetNode(), "lockIcon").IsActive();
  }
  // Cells hold other texts as well, so only those on nodes named amountText are kept, in the order
  // the search finds them.
  static std::vector<std::string> Amounts(ProgressiveOfferItemUI& cell) {
    std::vector<std::string> amounts;
    for (const Ref<Text>& text : cell.GetNode().FindAllInChildren<Text>(Search::IncludeInactive)) {
      if (text->GetNode().Name() == "amountText") amounts.push_back(text->GetText());
    }
    return amounts;
  }
};

TEST_F(ProgressiveOfferPopupTest, AFreeStepPaysAtOnceReadsCollectedAndUnlocksTheNext) {
  const OfferGroupInfo offer = BootIntoLadder();
  Popup().ShowPopup(offer);
  RunSeconds(1);
  // Asserting the count first keeps the cell lookups below within range.
  ASSERT_EQ(Popup().Items().size(), 5u);
  EXPECT_EQ(PriceOf(Cell(0)), "FREE");
  EXPECT_FALSE(IsLocked(Cell(0)));
  EXPECT_TRUE(BuyButton(Cell(0)).IsInteractable());
  EXPECT_TRUE(IsLocked(Cell(1)));
  EXPECT_FALSE(BuyButton(Cell(1)).IsInteractable());
  // The second step shows its real price even while locked; only the lock and the disabled button
  // hold it back.
  EXPECT_EQ(PriceOf(Cell(1)), *IAPManager::Instance()->GetProductCompletePrice(
                                  offer.group->storeItems[1].price.productId));

  const int hints = UserData::Powerup(PowerupType::Hint);
  // Raises the click event directly, so the payment is tested without aiming a tap at the cell.
  BuyButton(Cell(0)).onClick.Raise();
  RunSeconds(1);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  EXPECT_EQ(PriceOf(Cell(0)), "COLLECTED");
  EXPECT_FALSE(BuyButton(Cell(0)).IsInteractable());
  EXPECT_FALSE(IsLocked(Cell(1)));
  EXPECT_TRUE(BuyButton(Cell(1)).IsInteractable());
}

TEST_F(ProgressiveOfferPopupTest, AStepPaidOnTheDeviceButForgottenByTheServiceIsCollectedOnce) {
  const OfferGroupInfo offer = BootIntoLadder();
  // The number of the current ladder ties a device record to it. The same number means the record
  // counts, one less makes it an older ladder's.
  const int ladder = Manager().GetProfile()->events.progressiveOfferCount;
  // The device paid the first step of this ladder; a record of an earlier ladder says nothing.
  UserData::SetTLOProgressInfoWithMissionId({.step = 1, .missionID = ladder});
  const int hints = UserData::Powerup(PowerupType::Hint);
  Popup().ShowPopup(offer);
  RunSeconds(1);
  EXPECT_EQ(PriceOf(Cell(0)), "COLLECTED");
  EXPECT_TRUE(LiveOps::Get().WasItemPurchased(offer, offer.group->storeItems[0]));
  // The step is marked as bought with the service, but the hint count is unchanged: the prize was
  // already paid and must not be paid twice.
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints);
  EXPECT_EQ(PriceOf(Cell(1)), *IAPManager::Instance()->GetProductCompletePrice(
                                  offer.group->storeItems[1].price.productId));
  Popup().HidePopup();
  RunSeconds(1);

  // Step 5 would cover the whole ladder if the number were ignored. The second cell is checked
  // because the first is already collected by now.
  UserData::SetTLOProgressInfoWithMissionId({.step = 5, .missionID = ladder - 1});
  Popup().ShowPopup(offer);
  RunSeconds(1);
  EXPECT_NE(PriceOf(Cell(1)), "COLLECTED");
}

TEST_F(ProgressiveOfferPopupTest, ANoAdsOwnerSeesTheHoursStepsReplacementPrizes) {
  const OfferGroupInfo offer = BootIntoLadder();
  // The cell checks below rely on the third step being the one that pays no-ads hours.
  ASSERT_EQ(offer.group->storeItems[2].reward.front().itemId, LiveOpsItem::HourlyNoAds);
  Popup().ShowPopup(offer);
  RunSeconds(1);
  EXPECT_EQ(Amounts(Cell(2)), std::vector<std::string>{"3"});
  Popup().HidePopup();
  RunSeconds(1);

  // Ownership changes while the popup is hidden, and showing it again must fill the cells for an
  // owner, who has no use for more hours.
  TibController::ApplyRemoveAds();
  Popup().ShowPopup(offer);
  RunSeconds(1);
  std::vector<std::string> expected;
  // The expected amounts come from the replacement reward itself, so the test holds when its
  // prizes are retuned.
  for (const auto& reward : Manager().RewardHourlyNoAdsTLOReplacement()->rewards) {
    expected.push_back(std::to_string(reward->Amount()));
  }
  EXPECT_EQ(Amounts(Cell(2)), expected);
}

TEST_F(ProgressiveOfferPopupTest, ClosingAnUnfinishedLadderAbandonsItAndAFinishedOneDoesNot) {
  const OfferGroupInfo offer = BootIntoLadder();
  // Counts the journal from the start at each call, so the result is a running total and the later
  // checks compare against the earlier closes.
  const auto abandoned = [this] {
    return std::ranges::count_if(
        Journaled("analytics", "mission_abandoned"),
        [](const JsonReader& data) { return data["mission_name"].Text() == "tlo_progression_v1"; });
  };
  Popup().ShowPopup(offer);
  RunSeconds(1);
  EXPECT_EQ(abandoned(), 0);
  Popup().HidePopup();
  RunSeconds(1);
  EXPECT_FALSE(Popup().IsPopupShowing());
  EXPECT_EQ(abandoned(), 1);

  // With the mission marked completed, the second close must add nothing and the total stays at 1.
  BalancyManager::SetTLOMissionCompleted(true);
  Popup().ShowPopup(offer);
  RunSeconds(1);
  Popup().HidePopup();
  RunSeconds(1);
  EXPECT_EQ(abandoned(), 1);
}

TEST_F(ProgressiveOfferPopupTest, ALadderOfSevenStepsShowsTheFirstFive) {
  const OfferGroupInfo running = BootIntoLadder();
  GameOfferGroup longer = *running.group;
  while (longer.storeItems.size() < 7) longer.storeItems.push_back(longer.storeItems.back());
  Popup().ShowPopup(OfferGroupInfo{.group = &longer, .runId = running.runId});
  RunSeconds(1);
  EXPECT_EQ(Popup().Items().size(), 5u);
  // The popup was given a pointer to a local group, so it is hidden while that group still exists.
  Popup().HidePopup();
  RunSeconds(1);
}

TEST_F(ProgressiveOfferPopupTest, TheMenuShowsTheLaddersSlotAndButtonWhileItRuns) {
  BootIntoLadder();
  GoToMenu();
  // The slot is looked up with inactive nodes included and kept, so that it can be checked again
  // once hidden. The buttons are searched among active nodes only, so an empty result means none
  // is showing.
  const auto slot = World::Get().Find<ProgressiveOfferShopItem>(Search::IncludeInactive);
  const auto button = World::Get().FindAll<OfferGroupFloatingButton>(Search::ActiveOnly);
  ASSERT_TRUE(slot);
  EXPECT_TRUE(slot->GetNode().IsActive());
  EXPECT_EQ(button.size(), 1u);

  // A group that shows nothing in these places leaves nothing of the ladder there.
  GameOfferGroup quiet{.id = "quiet", .uiData = CollectionEventUI{}};
  Manager().OfferGroupService().SetCurrentOfferGroupInfo(OfferGroupInfo{.group = &quiet});
  RunFrames();
  EXPECT_FALSE(slot->GetNode().IsActive());
  EXPECT_TRUE(World::Get().FindAll<OfferGroupFloatingButton>(Search::ActiveOnly).empty());

  // Ending the rotation altogether is a separate case from a group with its displays off, and the
  // slot must stay hidden for it too.
  Manager().OfferGroupService().SetCurrentOfferGroupInfo(std::nullopt);
  RunFrames();
  EXPECT_FALSE(slot->GetNode().IsActive());
}

TEST_F(ProgressiveOfferPopupTest, ThePopupPausesARunningLevelAndLeavesAPausedOnePaused) {
  BootIntoLadder();
  ASSERT_EQ(World::Get().ActiveScene().Name(), "Game");
  GameController& level = *GameController::Instance();
  OfferGroupPopupUIController& opener = *OfferGroupPopupUIController::Instance();
  OfferGroupPopupActivator& activator =
      *World::Get().Find<OfferGroupPopupActivator>(Search::IncludeInactive);
  // The unpaused round has to come first: the pause taken in the second round is never released,
  // so the other order would start a round with the level already paused.
  for (const bool wasPaused : {false, true}) {
    SCOPED_TRACE(wasPaused);
    // The shop over a level pauses it too.
    if (wasPaused) level.PauseGame(this);
    opener.ShowOfferGroupPopup();
    RunSeconds(1);
    ASSERT_TRUE(Popup().IsPopupShowing());
    EXPECT_TRUE(level.IsGamePaused());
    activator.HideAllPopups();
    RunSeconds(1);
    // Closing the popup may lift only its own pause. In the second round the fixture's pause
    // remains, so the level is still paused.
    EXPECT_EQ(level.IsGamePaused(), wasPaused);
  }
}

TEST_F(ProgressiveOfferPopupTest, ALadderWithItsPopupOffLeavesTheLevelRunning) {
  const OfferGroupInfo offer = BootIntoLadder();
  GameController& level = *GameController::Instance();
  OfferGroupPopupUIController& opener = *OfferGroupPopupUIController::Instance();
  Node& activator = World::Get().Find<OfferGroupPopupActivator>(Search::IncludeInactive)->GetNode();
  // One ordinary show first, so that the next open is not the session's first.
  opener.ShowOfferGroupPopup();
  RunSeconds(1);
  ASSERT_TRUE(Popup().IsPopupShowing());
  activator.Get<OfferGroupPopupActivator>().HideAllPopups();
  RunSeconds(1);

  // The copy keeps the id, the steps and the run, so the popup flag is the only thing that differs
  // from the ladder just shown.
  GameOfferGroup quiet = *offer.group;
  ProgressiveOfferUI look = *quiet.AsProgressiveOffer();
  look.displayOfferPopUp = false;
  quiet.uiData = look;
  Manager().OfferGroupService().OverrideCurrentOfferGroup(
      OfferGroupInfo{.group = &quiet, .runId = offer.runId});
  RunFrames();
  opener.ShowOfferGroupPopup();
  RunSeconds(1);
  EXPECT_FALSE(Popup().IsPopupShowing());
  // Opening must not pause the level when no popup comes up, since there would be no close to
  // resume it.
  EXPECT_FALSE(level.IsGamePaused());
  EXPECT_FALSE(activator.IsActive());
  // Puts the real group back before the local copy goes out of scope, as the override points to
  // it.
  Manager().OfferGroupService().OverrideCurrentOfferGroup(offer);
}

}  // namespace
}  // namespace peel
