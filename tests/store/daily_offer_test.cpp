/*
 * Checks the daily offer at two levels: its date and text rules as plain functions, and its shop
 * section in a running game. The rule tests pass fixed dates and strings and share no state. Tests
 * that need remote values, money or saved preferences set them before they first reach for the
 * section, so that its controller starts from them. Purchases go through taps on the card, the
 * confirmation and the reward popup, and the outcome is read back from the card's texts and the
 * saved counters. A new day comes from shifting the server clock.
 */
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "shell/tib_controller.h"
#include "store/currency_packs/currency_pack.h"
#include "store/currency_packs/currency_pack_popup_confirmation_purchase_ui_controller.h"
#include "store/daily_offer/daily_offer_rules.h"
#include "store/daily_offer/daily_offer_shop_controller.h"
#include "store/daily_offer/daily_offer_shop_ui.h"
#include "store/packs/currency_pack_so.h"
#include "store/shop/shop_ui_controller.h"
#include "store/shop/shop_window_ui.h"
#include "support/shop_cards_test.h"

namespace peel {
namespace {

using namespace daily_offer;
using Controller = DailyOfferShopController;

TEST(DailyOfferRules, TheRotationIsAListOfWholeNumbersOrElseTheFirstThree) {
  // A negative entry is raised to 0 and the rest stays, so "-3, 1" gives {0, 1}. An entry that is
  // no whole number discards the whole list: "1,,2" gives {0, 1, 2}, not {1, 2}. The written order
  // is kept.
  const std::pair<std::string_view, std::vector<int>> cases[] = {
      {"0, 1, 2", {0, 1, 2}}, {"2,0", {2, 0}}, {" 1 ", {1}},        {"-3, 1", {0, 1}},
      {"0, x, 2", {0, 1, 2}}, {"", {0, 1, 2}}, {"1,,2", {0, 1, 2}}, {"1.5", {0, 1, 2}}};
  for (const auto& [text, rotation] : cases) EXPECT_EQ(ParseRotation(text), rotation) << text;
}

TEST(DailyOfferRules, TheDayOfTheMonthPicksFromTheRotation) {
  const std::vector<int> rotation{0, 1, 2};
  // The results fit (day - 1) modulo the list's size: day 1 gives 0 and day 5 gives 4 % 3 = 1. The
  // hour plays no part.
  EXPECT_EQ(RotationIndex(rotation, DateTime::FromDate(2026, 6, 1, 23)), 0);
  EXPECT_EQ(RotationIndex(rotation, DateTime::FromDate(2026, 6, 5)), 1);
  // The entry itself is returned, not its position, so a list of one gives 4 on any day.
  EXPECT_EQ(RotationIndex({4}, DateTime::FromDate(2026, 6, 30)), 4);
  EXPECT_EQ(ParseIndex("1"), 1);
  EXPECT_EQ(ParseIndex("-2"), 0);
  EXPECT_EQ(ParseIndex("one"), 0);
}

TEST(DailyOfferRules, OnlyTheClockDecidesWhenTheDayIsOver) {
  const DateTime now = DateTime::FromDate(2026, 6, 1, 17, 30);
  EXPECT_EQ(NextMidnight(now), DateTime::FromDate(2026, 6, 2));
  // Midnight belongs to the day it opens, so the next one is a full day later.
  EXPECT_EQ(NextMidnight(DateTime::FromDate(2026, 6, 2)), DateTime::FromDate(2026, 6, 3));
  // With the first argument false a refresh is due even though the given time is months ahead.
  EXPECT_TRUE(IsRefreshDue(false, DateTime::FromDate(2027, 1, 1), now));
  EXPECT_FALSE(IsRefreshDue(true, now.AddSeconds(1), now));
  // The boundary is inclusive: the refresh is due on the very tick, not one later.
  EXPECT_TRUE(IsRefreshDue(true, now, now));
}

class DailyOffer : public ShopCardsTest {
 protected:
  /// The section, once its controller has started.
  DailyOfferShopUI& Section() {
    // Placed on first use, so that a test can still prepare saves and remote values. Later calls
    // return the same section.
    if (!section) {
      section = Place(DailyOfferSection()).Get<DailyOfferShopUI>();
      RunSeconds(1);
    }
    return *section;
  }
  Node& Card() { return Section().ActiveVariant()->GetNode(); }
  std::string Title() { return Section().ActiveVariant()->Pack()->PackSO().title; }
  // Takes one purchase from the card to the closed reward popup, so that calls can follow one
  // another. A failed ASSERT_TRUE leaves only this helper, and the calling test goes on.
  void Buy() {
    TapOn(Card(), "buyButton");
    RunSeconds(0.5);
    TapOn(CurrencyPackPopupConfirmationPurchaseUIController::Instance()->GetNode(),
          "buttonPurchase");
    RunSeconds(1);
    const auto rewards = RewardPopupController::Instance();
    ASSERT_TRUE(rewards->IsShowing());
    TapOn(*rewards, "okButton");
    RunSeconds(1);
  }
  static int64_t Ticks(DateTime time) { return time.Ticks(); }

  Ref<DailyOfferShopUI> section;
};

TEST_F(DailyOffer, ThreePurchasesADayUntilTheServersMidnight) {
  // A rotation of one entry keeps the same offer on every date, so the titles and amounts hold
  // after the clock passes midnight too.
  RemoteVars::ForceSet("dailyShopOfferRotation", "1");
  UserData::AddMoney(100000);
  const int64_t keys = UserData::Keys();
  EXPECT_EQ(Title(), "Daily_Keys_A");
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(0/3)");
  for (int i = 0; i < 3; ++i) Buy();
  // Each purchase pays 25 keys, so three pay 75.
  EXPECT_EQ(UserData::Keys(), keys + 75);
  EXPECT_EQ(SecurePrefs::GetInt(Controller::PrefsPurchasedCount), 3);
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(3/3)");
  EXPECT_FALSE(Shows(Card(), "rectPurchaseDetail"));
  EXPECT_TRUE(Shows(Card(), "rectPurchaseLimit"));
  // At the limit the tap must not even open the confirmation.
  TapOn(Card(), "buyButton");
  RunSeconds(0.5);
  EXPECT_FALSE(CurrencyPackPopupConfirmationPurchaseUIController::Instance()->IsShowing());

  const DateTime now = Controller::Now();
  // The shift is the time left in the day plus one second. At 17:30 that is 6 h 30 min 1 s, which
  // lands just past midnight.
  services->GetServerClock().Shift(NextMidnight(now) - now + TimeSpan::FromSeconds(1));
  RunFrames(2);
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(0/3)");
  EXPECT_TRUE(Shows(Card(), "rectPurchaseDetail"));
  EXPECT_EQ(SecurePrefs::GetLong(Controller::PrefsNextTimestamp),
            Ticks(NextMidnight(Controller::Now())));
  Buy();
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(1/3)");
}

// A kill right after the purchase's save must not give back one of the day's three purchases.
TEST_F(DailyOffer, TheDaysCountIsSavedWithThePacksGoods) {
  RemoteVars::ForceSet("dailyShopOfferRotation", "1");
  UserData::AddMoney(100000);
  const int64_t keys = UserData::Keys();
  // The section starts before the listener is connected, so saves made during its start stay out
  // of the list.
  Section();
  std::vector<std::pair<int64_t, int>> saved;
  TibController& hub = *TibController::Instance();
  hub.onProgressSaved.Connect(&hub, [&saved] {
    saved.emplace_back(UserData::Keys(), SecurePrefs::GetInt(Controller::PrefsPurchasedCount));
  });
  Buy();
  ASSERT_FALSE(saved.empty());
  // The first save is the one that counts: a later save with the right pair would hide a moment
  // when the keys were stored without the count.
  EXPECT_EQ(saved.front(), std::pair(keys + 25, 1));
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(1/3)");
}

TEST_F(DailyOffer, APurchaseStampedAfterTheRefreshTimeNoLongerLocksTheOffer) {
  const DateTime now = Controller::Now();
  // The refresh fell due 60 seconds ago and the purchase is stamped 30 seconds after it, with the
  // count at its limit. The controller must still clear the count when it starts.
  SecurePrefs::SetLong(Controller::PrefsNextTimestamp, Ticks(now.AddSeconds(-60)));
  SecurePrefs::SetLong(Controller::PrefsPurchaseTimestamp, Ticks(now.AddSeconds(-30)));
  SecurePrefs::SetInt(Controller::PrefsPurchasedCount, 3);
  Section();
  EXPECT_EQ(SecurePrefs::GetInt(Controller::PrefsPurchasedCount), 0);
  EXPECT_EQ(TextOf(Card(), "textPurchaseCountBadge"), "(0/3)");
  EXPECT_GT(SecurePrefs::GetLong(Controller::PrefsNextTimestamp), Ticks(Controller::Now()));
}

TEST_F(DailyOffer, IndexesPastTheEndTakeTheLastOfferAndPrice) {
  Section().Initialize(9, 9, {});
  EXPECT_EQ(Title(), "Daily_Cards_B");
  // The first index picks the offer and the second its price: 0 and 1 give the first offer at its
  // second price. With three offers, 9 is lowered to 2.
  Section().Initialize(0, 1, {});
  EXPECT_EQ(Title(), "Daily_Hints_B");
  EXPECT_EQ(Section().Offers().size(), 3u);
}

TEST_F(DailyOffer, ALevelsShopHasNoDailyOfferForItHasNoController) {
  // Section() is not called here, since it would place the very section whose absence is checked.
  RunSeconds(2);
  const ShopWindowUI& window = ShopUIController::Instance()->Window();
  EXPECT_FALSE(window.Section(ShopSection::DailyOffer).IsActive());
  EXPECT_EQ(window.Cards(ShopSection::DailyOffer).Children().size(), 0u);
  EXPECT_FALSE(Controller::Instance());
}

}  // namespace
}  // namespace peel
