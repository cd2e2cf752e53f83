/*
 * Checks the money offered for time spent away from the game. A test saves to mark the start,
 * moves the server clock forward, opens the menu so that the popup is offered, and hides the
 * popup, which pays. The controller keeps its claim flags in static members, so they last from one
 * menu visit to the next within a run.
 */
#include "../album/album_test.h"
#include "collections/city/building_money_controller.h"
#include "collections/offline/offline_earning_controller.h"
#include "collections/offline/offline_earning_popup_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

class OfflineMoney : public AlbumTest {
 protected:
  /// Saves without a souvenir, which starts the time away, then equips the Kitsune.
  void EquipKitsune() {
    Cards().UnequipSpecialItem();
    TibController::Instance()->SaveProgress();
    Cards().EquipSpecialItem(Cards().SpecialItemInstances().at(SpecialItemType::Kitsune));
  }
  void StayAway(int64_t seconds) {
    // Moves the clock instead of running frames, so two hours away cost the test no game time.
    services->GetServerClock().Shift(TimeSpan::FromSeconds(static_cast<double>(seconds)));
  }
  static OfflineEarningPopupUIController& Popup() {
    return *OfflineEarningPopupUIController::Instance();
  }
  static std::string Text(std::string_view name) {
    // The type needs its namespace here because this function has the same name and hides it
    // inside the class.
    return Part("OfflineEarningPopup", name).Get<peel::Text>().PlainText();
  }
  /// Opens the menu, which offers the popup, and waits for it to have popped up.
  void OpenMenuAndWait() {
    OpenMenu();
    RunSeconds(1);
  }
  // Each minute is worth 10 base units, so 2 minutes ask for 20. The game's own scaling is applied
  // to the expected value too, so these tests check the minutes paid and not the rate.
  static BigInteger MoneyFor(int64_t minutes) {
    return BuildingMoneyController::Instance()->GetShopMoneyCalculatedFromNewBaseAmount(minutes *
                                                                                        10);
  }
};

TEST_F(OfflineMoney, PaysWholeMinutesUpToThePerksLimit) {
  struct Case {
    int64_t awaySeconds;
    bool shows;
    int64_t paidMinutes;
    std::string away;
    float fill;
  };
  // Pay counts whole minutes up to 60, while the bar uses exact seconds. For 150 s that is 2
  // minutes paid and a fill of 150 / 3600, about 0.042. For 7200 s the text still says 2h, but the
  // pay stops at 60 minutes and the bar at 1.
  const std::vector<Case> cases = {
      {59, false, 0, "", 0},
      {60, true, 1, "1m", 1 / 60.0f},
      {150, true, 2, "2m 30s", 150 / 3600.0f},
      {7200, true, 60, "2h", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awaySeconds);
    // The flag stays set after an offer and would keep the next case from getting its popup.
    OfflineEarningController::HasTryClaim = false;
    EquipKitsune();
    StayAway(c.awaySeconds);
    OpenMenuAndWait();
    ASSERT_EQ(Popup().IsShowing(), c.shows);
    if (!c.shows) continue;
    const BigInteger before = UserData::Money();
    EXPECT_EQ(Text("textTimeDescription"), "You've been away for " + c.away);
    EXPECT_EQ(Text("textMoneyAmount"), MoneyFor(c.paidMinutes).ToString());
    EXPECT_EQ(Text("textMaxTime"), "Max: 1h");
    TextsIn("OfflineEarningPopup");
    EXPECT_NEAR(Part("OfflineEarningPopup", "imageFillBar").Get<Slider>().Value(), c.fill, 1e-4);
    Popup().Hide();
    // The payment needs time to arrive, and the money counter must be released by then.
    RunSeconds(2);
    EXPECT_EQ(UserData::Money(), before + MoneyFor(c.paidMinutes));
    EXPECT_FALSE(MoneyCurrencyUIController::PauseUpdateUI);
  }
}

TEST_F(OfflineMoney, PaysOncePerRunEvenOnADoubleTap) {
  EquipKitsune();
  StayAway(600);
  OpenMenuAndWait();
  const BigInteger before = UserData::Money();
  Popup().Hide();
  RunSeconds(0.05);
  // The second call comes while the first is still closing the popup. The 600 s away must pay 10
  // minutes once, not twice.
  Popup().Hide();
  RunSeconds(2);
  EXPECT_EQ(UserData::Money(), before + MoneyFor(10));
  EXPECT_TRUE(OfflineEarningController::HasClaimed);
  // Input comes back once the coins have landed.
  EXPECT_TRUE(Menu().moneyCounter->Get<Button>().IsInteractable());

  // With the money claimed, a save starts a new time away from the present moment. Even so,
  // another hour brings no second offer in this run.
  TibController::Instance()->SaveProgress();
  EXPECT_EQ(OfflineEarningController::OfflineTimestamp(),
            OfflineEarningController::CurrentTimestamp());
  StayAway(3600);
  OpenMenuAndWait();
  EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(OfflineMoney, AnUncollectedPopupOffersTheTimeAgainLessTheTimeSpentInTheGame) {
  EquipKitsune();
  const int64_t start = OfflineEarningController::OfflineTimestamp();
  StayAway(600);
  OpenMenuAndWait();
  ASSERT_TRUE(Popup().IsShowing());
  StayAway(120);
  TibController::Instance()->SaveProgress();
  // As nothing was collected, the save keeps the old start. The 120 s go to the idle time instead,
  // so that they can be taken off a later offer.
  EXPECT_EQ(OfflineEarningController::OfflineTimestamp(), start);
  EXPECT_GE(OfflineEarningController::IdleDurationSeconds(), 120);

  // Pausing saves, and resuming takes those seconds back: only a kill keeps them.
  const int64_t idle = OfflineEarningController::IdleDurationSeconds();
  // The argument false stands for resuming, which must lower the idle time that the save had
  // added.
  OfflineEarningController::Instance()->OnApplicationPause(false);
  EXPECT_LT(OfflineEarningController::IdleDurationSeconds(), idle);
}

TEST_F(OfflineMoney, NothingWithoutTheSouvenirOrOutsideTheFirstTimeMenu) {
  TibController::Instance()->SaveProgress();
  // Ten minutes are well past the 60 s at which an equipped souvenir brings the popup, so the time
  // away is not what keeps it closed.
  StayAway(600);
  OpenMenuAndWait();
  EXPECT_FALSE(Popup().IsShowing());
  // Nothing was marked, so equipping it later still pays this run.
  EXPECT_FALSE(OfflineEarningController::HasTryClaim);
}

}  // namespace
}  // namespace peel
