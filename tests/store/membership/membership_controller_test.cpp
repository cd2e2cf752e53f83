/*
 * Follows subscriptions through purchase, renewal, change of plan, cancellation and account
 * deletion. Tests buy a plan, read its dates from the save, then move the server's clock to a
 * chosen second around the expiry and have the menu refresh. What a refresh did shows in the
 * member-only books that are open, in the saved dates and in the renewal counts, which together
 * ensure that one renewal opens one book. The last test checks the month and week arithmetic
 * alone.
 */
#include "store/membership/membership_controller.h"

#include <gmock/gmock.h>

#include "core/kit/element.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "platform/local/store/local_store.h"
#include "store/membership/popups/new_member_only_level_popup_ui.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using enum SubscriptionMembership;
using Timer = SubscriptionTimer;

class MembershipTest : public PurchaseTest {
 protected:
  // The remote value is delivered with the boot, so subscriptions are already enabled when the
  // memberships start.
  void SetUp() override { Boot(Delivering(R"("subscriptionEnabled": 1)")); }

  static MembershipController& Memberships() { return *MembershipController::Instance(); }

  /// The member-only books that are open, by number.
  static std::vector<int> OpenBooks() {
    std::vector<int> open;
    // Books are numbered from 1, so the last number is included.
    for (int book = 1; book <= LevelMode::Member.Chapter().LevelCount(); ++book) {
      if (UserData::IsMemberOnlyLevelUnlocked(book)) open.push_back(book);
    }
    return open;
  }

  // An absent key gives nullopt rather than 0, so a forgotten date cannot be mistaken for a stored
  // one.
  static std::optional<int64_t> Saved(std::string_view prefix, std::string_view plan) {
    const SaveKey key(prefix, plan);
    if (!SecurePrefs::HasKey(key)) return std::nullopt;
    return SecurePrefs::GetLong(key);
  }

  /// Moves the server's clock to that unix second, and has the menu look at the plans again.
  void RefreshAt(int64_t unixSeconds) {
    // The clock takes a relative shift, so the target second is turned into a distance from the
    // present time, fractions included.
    const double now = (services->GetServerClock().UtcNow() - DateTime::UnixEpoch()).TotalSeconds();
    // Half a frame into that second, so that the frames below stay within it.
    services->GetServerClock().Shift(
        TimeSpan::FromSeconds(static_cast<double>(unixSeconds) + FrameSeconds / 2 - now));
    RunFrames();
    // Frames run first so that the game sees the new time, and again afterwards so that the
    // refresh can finish.
    Memberships().RefreshOnMenu();
    RunFrames();
    ASSERT_EQ(LiveOps::Get().ServerTime(), unixSeconds);
  }

  static int64_t Now() { return LiveOps::Get().ServerTime(); }
  static constexpr int64_t Day = 86400;

  // A test that stops a plan needs the local store's own type. The cast to a reference throws if
  // another store is in use.
  LocalStore& Store() { return dynamic_cast<LocalStore&>(Store::Get()); }
};

TEST_F(MembershipTest, SilverOpensAWelcomeBookAndOneMoreAtEachRenewal) {
  Buy("sub.silver");
  EXPECT_EQ(Memberships().HighestSubscriptionMembership(), Silver);
  EXPECT_EQ(Memberships().LatestSubscriptionMembership(), Silver);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1));
  const int64_t firstPurchase = *Saved(Timer::PrefsFirstPurchaseDate, "Silver");
  const int64_t expiry = *Saved(Timer::PrefsExpireDate, "Silver");
  // The period is a calendar month, not a fixed 30 days, so its length depends on the month of
  // purchase.
  EXPECT_EQ(expiry, DateTime::FromUnixSeconds(firstPurchase).AddMonths(1).UnixSeconds());

  RefreshAt(expiry - 1);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1)) << "before the renewal";
  RefreshAt(expiry + Day);
  // The second refresh falls in the same period. The used renewal count is already 1, so it opens
  // no further book.
  RefreshAt(expiry + 2 * Day);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1, 2)) << "one book for one renewal";
  EXPECT_EQ(Saved(Timer::PrefsFirstPurchaseDate, "Silver"), firstPurchase);
  // A renewal moves the purchase date to the old expiry and leaves the first purchase date alone.
  // Renewals are counted from that first date, so it must not move.
  EXPECT_EQ(Saved(Timer::PrefsPurchaseDate, "Silver"), expiry);
  EXPECT_EQ(SecurePrefs::GetInt(SaveKey(Timer::PrefsUsedRenewalCount, "Silver")), 1);
  EXPECT_EQ(Journaled("analytics", "in_app_purchase").size(), 1u);
  EXPECT_EQ(Journaled("analytics", "mission_completed").size(), 1u);
}

TEST_F(MembershipTest, ARenewalOnTheVerySecondOfTheStoredExpiryKeepsThePlan) {
  Buy("sub.gold");
  const int64_t firstPurchase = *Saved(Timer::PrefsFirstPurchaseDate, "Gold");
  const int64_t expiry = *Saved(Timer::PrefsExpireDate, "Gold");
  // The exact second of the expiry is the edge case. Treating the plan as lapsed here would reset
  // its first date and open a second welcome book.
  RefreshAt(expiry);
  EXPECT_EQ(Memberships().HighestSubscriptionMembership(), Gold);
  EXPECT_EQ(Saved(Timer::PrefsFirstPurchaseDate, "Gold"), firstPurchase) << "kept its dates";
  EXPECT_GT(*Saved(Timer::PrefsExpireDate, "Gold"), expiry);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1, 2)) << "a renewal's book, not a second welcome";
  EXPECT_EQ(SecurePrefs::GetInt(Timer::PrefsTrackedRenewalCount), 1);
}

TEST_F(MembershipTest, AStoppedPlanLastsToTheEndOfItsPeriodAndThenForgetsItsDates) {
  Buy("sub.silver");
  const int64_t expiry = *Saved(Timer::PrefsExpireDate, "Silver");
  ASSERT_TRUE(Store().CancelSubscription(ProductIdOf("sub.silver")));
  // Cancelling only stops the renewal, and the membership still holds a day before the end.
  RefreshAt(expiry - Day);
  EXPECT_TRUE(MembershipController::HasSilverOrGold());

  // The menu counts the period down, and hears when it ends.
  int expiries = 0;
  Memberships().onSubscriptionExpired.ConnectUnowned([&] { ++expiries; });
  // The countdown starts two seconds before the end. After one second nothing has ended, and after
  // three the signal has come exactly once.
  RefreshAt(expiry - 2);
  Memberships().SetUpdateTimerEnabled(true);
  RunSeconds(1);
  EXPECT_EQ(expiries, 0);
  RunSeconds(2);
  EXPECT_EQ(expiries, 1);
  EXPECT_FALSE(MembershipController::HasMembership());
  // All four values must go, or a later purchase of the same plan would count its renewals from
  // the old dates.
  for (std::string_view prefix : {Timer::PrefsFirstPurchaseDate, Timer::PrefsPurchaseDate,
                                  Timer::PrefsExpireDate, Timer::PrefsUsedRenewalCount}) {
    EXPECT_FALSE(Saved(prefix, "Silver")) << prefix;
  }
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1)) << "the books opened stay open";
}

TEST_F(MembershipTest, ALeftMemberPlanTurnsItsMonthsIntoBooksOnceWithoutSpendingThem) {
  Buy("sub.silver");
  const int64_t silverExpiry = *Saved(Timer::PrefsExpireDate, "Silver");
  // The move happens ten days into silver's month, so gold's month ends about ten days after
  // silver's.
  RefreshAt(Now() + 10 * Day);
  Buy("sub.gold");
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1)) << "no welcome for moving plans";
  EXPECT_EQ(Memberships().HighestSubscriptionMembership(), Gold);

  // A day past silver's end gold has not yet renewed, so the second book can only come from
  // silver's month.
  RefreshAt(silverExpiry + Day);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1, 2));
  EXPECT_FALSE(Saved(Timer::PrefsExpireDate, "Silver"));
  // Silver's dates are gone by now, so the same month cannot be turned into a book again.
  RefreshAt(silverExpiry + 2 * Day);
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1, 2));
}

TEST_F(MembershipTest, WeeklyRenewalsAreReportedButOpenNoBooks) {
  Buy("sub.weekly");
  const int64_t expiry = *Saved(Timer::PrefsExpireDate, "Weekly");
  EXPECT_EQ(expiry - *Saved(Timer::PrefsFirstPurchaseDate, "Weekly"), 7 * Day);
  // Eight days after the purchase the count is 8 / 7 + 1 = 2, since the first week counts too.
  // Both weeks are reported, yet no book opens.
  RefreshAt(expiry + Day);
  EXPECT_THAT(OpenBooks(), testing::IsEmpty());
  const std::vector<JsonReader> reports = Journaled("analytics", "in_app_purchase");
  EXPECT_EQ(reports.size(), 2u) << "the first week and its renewal";
  EXPECT_EQ(SecurePrefs::GetInt(Timer::PrefsTrackedRenewalCount), 2)
      << "kept while Weekly runs, though Silver and Gold reset";

  ASSERT_TRUE(Store().CancelSubscription(ProductIdOf("sub.weekly")));
  // The renewed week ends at expiry plus seven days, so a day later the stopped plan is over.
  RefreshAt(expiry + 8 * Day);
  EXPECT_FALSE(MembershipController::HasMembership());
  EXPECT_FALSE(SecurePrefs::HasKey(Timer::PrefsTrackedRenewalCount)) << "no plan is left";
}

TEST_F(MembershipTest, WithEveryBookOpenARenewalOpensNothingAndShowsNoPopup) {
  const int books = static_cast<int>(LevelMode::Member.Chapter().LevelCount());
  // With no book left to open, the purchase below finds nothing for its welcome.
  for (int book = 1; book <= books; ++book) UserData::UnlockMemberOnlyLevel(book, true);
  Buy("sub.silver");
  EXPECT_FALSE(NewMemberOnlyLevelPopupUI::Instance()->IsShowing());
  EXPECT_EQ(Memberships().UseRenewalCountToUnlockLevel(2), 0);
  // The renewal is not marked as used when it opened nothing.
  EXPECT_EQ(SecurePrefs::GetInt(SaveKey(Timer::PrefsUsedRenewalCount, "Silver")), 0);
}

TEST_F(MembershipTest, SeveralBooksAtOnceEndOnTheTitleOfTheLast) {
  EXPECT_EQ(Memberships().UseRenewalCountToUnlockLevel(2), 2);
  ASSERT_TRUE(NewMemberOnlyLevelPopupUI::Instance()->IsShowing());
  // Five are asked for and one of the three is left, so the return value is the number opened, not
  // the number requested.
  EXPECT_EQ(Memberships().UseRenewalCountToUnlockLevel(5), 1) << "the books run out";
  EXPECT_THAT(OpenBooks(), testing::ElementsAre(1, 2, 3));
  // The popup is already showing from the first call, and its title must move on to book 3.
  EXPECT_EQ(ui::PartOf(World::Get().ActiveScene(), "textBookTitle").Get<Text>().PlainText(),
            LevelMode::Member.LoadMetadata(3)->title);
}

TEST_F(MembershipTest, DeletingTheAccountForgetsEveryPlan) {
  Buy("sub.weekly");
  // One second past the expiry makes a renewal, which ensures there is a tracked count to delete.
  RefreshAt(*Saved(Timer::PrefsExpireDate, "Weekly") + 1);
  ASSERT_TRUE(SecurePrefs::HasKey(Timer::PrefsTrackedRenewalCount));
  Memberships().OnDeleteAccount();
  EXPECT_FALSE(SecurePrefs::HasKey(Timer::PrefsTrackedRenewalCount));
  EXPECT_FALSE(Saved(Timer::PrefsExpireDate, "Weekly"));
}

TEST(MembershipRenewals, CountMonthsAcrossTheYearAndWeeksFromTheFirst) {
  const auto at = [](int year, int month, int day) {
    return DateTime::FromDate(year, month, day).UnixSeconds();
  };
  // December to January is (2027 - 2026) * 12 + (1 - 12) = 1 month, although the month number
  // falls.
  EXPECT_EQ(MonthlyRenewals(at(2026, 12, 10), at(2027, 1, 10)), 1);
  // Both dates lie in January and the count is still 1, not 0.
  EXPECT_EQ(MonthlyRenewals(at(2026, 1, 10), at(2026, 1, 31)), 1);
  EXPECT_EQ(MonthlyRenewals(at(2026, 1, 10), at(2026, 3, 10)), 2);
  // An end before the start gives 0, never a negative count.
  EXPECT_EQ(MonthlyRenewals(at(2026, 3, 10), at(2026, 1, 10)), 0);
  // Weeks include the first: 7 days give 7 / 7 + 1 = 2, and 13 days still give 13 / 7 + 1 = 2 in
  // whole numbers.
  EXPECT_EQ(WeeklyRenewals(at(2026, 6, 1), at(2026, 6, 8)), 2);
  EXPECT_EQ(WeeklyRenewals(at(2026, 6, 1), at(2026, 6, 14)), 2);
}

}  // namespace
}  // namespace peel
