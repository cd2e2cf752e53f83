#include "../album/album_test.h"
#include "collections/city/building_money_controller.h"
#include "collections/offline/offline_earning_controller.h"
#include "collections/offline/offline_earning_popup_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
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
    services->GetServerClock().Shift(TimeSpan::FromSeconds(static_cast<double>(seconds)));
  }
  static OfflineEarningPopupUIController& Popup() {
    return *OfflineEarningPopupUIController::Instance();
  }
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
  const std::vector<Case> cases = {
      {59, false, 0, "", 0},
      {60, true, 1, "1m", 1 / 60.0f},
      {150, true, 2, "2m 30s", 150 / 3600.0f},
      {7200, true, 60, "2h", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.awaySeconds);
    OfflineEarningController::HasTryClaim = false;
    EquipKitsune();
    StayAway(c.awaySeconds);
    OpenMenu();
    ASSERT_EQ(Popup().IsShowing(), c.shows);
    if (!c.shows) continue;
    const BigInteger before = UserData::Money();
    EXPECT_EQ(TextsIn("OfflineEarningPopup"),
              (std::vector<std::string>{"Welcome back!", "You've been away for " + c.away,
                                        MoneyFor(c.paidMinutes).ToString(), "Max: 1h", "Collect"}));
    EXPECT_NEAR(Part("OfflineEarningPopup", "imageFillBar").Get<Slider>().Value(), c.fill, 1e-4);
    TapWidget("buttonCollect", 2);
    EXPECT_EQ(UserData::Money(), before + MoneyFor(c.paidMinutes));
    EXPECT_FALSE(MoneyCurrencyUIController::PauseUpdateUI);
  }
}

TEST_F(OfflineMoney, PaysOncePerRunEvenOnADoubleTap) {
  EquipKitsune();
  StayAway(600);
  OpenMenu();
  const BigInteger before = UserData::Money();
  TapWidget("buttonCollect");
  Popup().Hide();
  RunSeconds(0.05);
  Popup().Hide();
  RunSeconds(2);
  EXPECT_EQ(UserData::Money(), before + MoneyFor(10));
  EXPECT_TRUE(OfflineEarningController::HasClaimed);
  // Input comes back once the coins have landed.
  EXPECT_TRUE(IsTappable(ui::PartOf(*Menu().moneyCounter, "moneyButton")));

  TibController::Instance()->SaveProgress();
  EXPECT_EQ(OfflineEarningController::OfflineTimestamp(),
            OfflineEarningController::CurrentTimestamp());
  StayAway(3600);
  OpenMenu();
  EXPECT_FALSE(Popup().IsShowing());
}

TEST_F(OfflineMoney, AnUncollectedPopupOffersTheTimeAgainLessTheTimeSpentInTheGame) {
  EquipKitsune();
  const int64_t start = OfflineEarningController::OfflineTimestamp();
  StayAway(600);
  OpenMenu();
  ASSERT_TRUE(Popup().IsShowing());
  StayAway(120);
  TibController::Instance()->SaveProgress();
  EXPECT_EQ(OfflineEarningController::OfflineTimestamp(), start);
  EXPECT_GE(OfflineEarningController::IdleDurationSeconds(), 120);

  // Pausing saves, and resuming takes those seconds back: only a kill keeps them.
  const int64_t idle = OfflineEarningController::IdleDurationSeconds();
  OfflineEarningController::Instance()->OnApplicationPause(false);
  EXPECT_LT(OfflineEarningController::IdleDurationSeconds(), idle);
}

TEST_F(OfflineMoney, NothingWithoutTheSouvenirOrOutsideTheFirstTimeMenu) {
  TibController::Instance()->SaveProgress();
  StayAway(600);
  OpenMenu();
  EXPECT_FALSE(Popup().IsShowing());
  // Nothing was marked, so equipping it later still pays this run.
  EXPECT_FALSE(OfflineEarningController::HasTryClaim);
}

}  // namespace
}  // namespace peel
