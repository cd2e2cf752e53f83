/*
 * Tests the local store from payment to delivery, across launches and reinstalls, with
 * subscriptions, deferred payments and a ledger that fails. `Launch` starts a new store with fresh
 * listeners, and `Buy` opens the payment overlay and answers it. The shared list takes product ids
 * for deliveries and reasons for failures, so one comparison covers both and their order.
 * Subscriptions age by shifting the server clock, and a last test works out billing dates on a
 * transaction alone.
 */
#include "platform/local/store/local_store.h"

#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "support/overlay_taps.h"
#include "support/services_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const std::string Keys = "game.keys.small";
const std::string NoAds = "game.ads.remove";
const std::string Weekly = "game.sub.weekly";
const std::string Gold = "game.sub.gold";

class LocalStoreTest : public ServicesTest {
 protected:
  void SetUp() override { Launch(); }

  // The listeners are connected anew for the store of each launch. `Initialize` comes last,
  // because purchases still waiting for delivery arrive during it and must find the mode and the
  // listeners in place.
  void Launch(std::string_view mode = "ok") {
    Relaunch();
    services->SetMode("store", mode);
    heard.clear();
    Store::Get().onInitializeFailed.ConnectUnowned([this](auto&) { heard.push_back("no store"); });
    Store::Get().onPurchased.ConnectUnowned([this](const Product& product) {
      heard.push_back(product.id);
      if (confirms) Store::Get().ConfirmPurchase(product);
    });
    Store::Get().onPurchaseFailed.ConnectUnowned([this](auto&, const PurchaseFailure& failure) {
      heard.emplace_back(ToString(failure.reason));
    });
    // The last product is known to the game but cannot be bought, which the test of refusals
    // relies on.
    Store::Get().Initialize({{Keys, ProductType::Consumable},
                             {NoAds, ProductType::NonConsumable},
                             {Weekly, ProductType::Subscription},
                             {Gold, ProductType::Subscription},
                             {"game.unpriced", ProductType::Consumable}});
    RunSeconds(0.5);
  }

  void Buy(const std::string& id, std::string_view button = "buttonBuy") {
    Store::Get().InitiatePurchase(id);
    Answer(button);
  }

  void Answer(std::string_view button) {
    // A purchase that is refused outright opens no overlay, so there may be nothing to tap. Either
    // way none may be left open afterwards.
    if (IsOverlayOpen("TestStore")) TapOverlay("TestStore", button);
    RunSeconds(0.5);
    EXPECT_FALSE(IsOverlayOpen("TestStore"));
  }

  void PassDays(int days) {
    services->GetServerClock().Shift(TimeSpan::FromDays(days));
    RunFrames();
  }

  // The id must be one of the store's products, since the result of the search is dereferenced
  // directly.
  static bool HasReceipt(const std::string& id) {
    return std::ranges::find(Store::Get().Products(), id, &Product::id)->HasReceipt();
  }

  std::vector<std::string> heard;
  // While false, deliveries are heard but left unconfirmed, so the store still owes them.
  bool confirms = true;
};

TEST_F(LocalStoreTest, APurchaseIsDeliveredAtEachLaunchUntilItIsConfirmed) {
  EXPECT_EQ(Store::Get().Products().front().localizedPriceText, "$1.99");
  confirms = false;
  Buy(Keys);
  // The first purchase is still unconfirmed, so a second one of the same product is refused.
  Buy(Keys);
  EXPECT_THAT(heard, ElementsAre(Keys, "DuplicateTransaction"));

  // Set before the launch, because the delivery and its confirmation happen within it.
  confirms = true;
  Launch();
  EXPECT_THAT(heard, ElementsAre(Keys));

  Launch();
  EXPECT_THAT(heard, IsEmpty());
  Buy(Keys);
  Buy(Keys);
  EXPECT_THAT(heard, ElementsAre(Keys, Keys));
}

TEST_F(LocalStoreTest, WhatIsOwnedComesBackAfterAReinstallOnly) {
  Buy(NoAds);
  Buy(Keys);
  // The device's record shows the delivery, so an ordinary relaunch repeats nothing, though the
  // receipt is there.
  Launch();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_TRUE(HasReceipt(NoAds));

  files.Remove(folder.Path("device"));
  Launch();
  // The record went with the device folder, so the lasting product is delivered again. The
  // consumable was confirmed and used up, and does not return.
  EXPECT_THAT(heard, ElementsAre(NoAds));
}

TEST_F(LocalStoreTest, ARefusedPurchaseIsAnsweredAndChargesNothing) {
  Buy(Keys, "buttonCancel");
  Buy("game.unpriced");
  services->SetMode("store", "decline");
  Buy(Keys);
  services->SetMode("network", "fail");
  Buy(Keys);
  EXPECT_THAT(heard, ElementsAre("UserCancelled", "ProductUnavailable", "PaymentDeclined",
                                 "PurchasingUnavailable"));
  // A payment charged by mistake would be delivered at this launch.
  Launch();
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(LocalStoreTest, ADeferredPaymentClearsLaterEvenAcrossALaunch) {
  services->SetMode("store", "defer");
  Buy(Keys);
  Buy(Keys);
  // The deferred purchase itself reports nothing yet; the one entry answers the second attempt.
  EXPECT_THAT(heard, ElementsAre("ExistingPurchasePending"));

  Launch("defer");
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(LocalStore::DeferSeconds);
  EXPECT_THAT(heard, ElementsAre(Keys));
}

TEST_F(LocalStoreTest, ConnectsOnceItCanAndSurvivesADamagedLedger) {
  // Valid JSON with a value of the wrong kind, so it is reading the transaction that fails and not
  // the parser.
  files.Write(folder.Path("remote/store.json"), R"({"transactions": [{"type": 9}]})");
  Launch("fail");
  EXPECT_THAT(heard, ElementsAre("no store"));
  EXPECT_TRUE(HasLogged("store.json"));
  EXPECT_THAT(Store::Get().Products(), IsEmpty());

  services->SetMode("store", "ok");
  // `Initialize` is not called again: the store has to connect by itself once the mode allows it.
  RunSeconds(0.5);
  Buy(Keys);
  EXPECT_EQ(heard.back(), Keys);
}

TEST_F(LocalStoreTest, ASubscriptionRenewsUntilCancelledAndThenRunsOut) {
  constexpr int64_t Week = 7 * 86400;
  Buy(Weekly);
  const int64_t bought = Store::Get().GetSubscriptionInfo(Weekly)->purchaseDate;
  PassDays(15);
  // Fifteen days are two full weeks and a day, so the current period began two weeks after the
  // purchase and ends on day 21.
  EXPECT_EQ(Store::Get().GetSubscriptionInfo(Weekly)->purchaseDate, bought + 2 * Week);

  ASSERT_TRUE(dynamic_cast<LocalStore&>(Store::Get()).CancelSubscription(Weekly));
  // Day 20 is still paid for although the plan is cancelled. Two days more make 22, past the end
  // on day 21, and the receipt is gone.
  PassDays(5);
  EXPECT_TRUE(Store::Get().GetSubscriptionInfo(Weekly)->isSubscribed);
  PassDays(2);
  EXPECT_EQ(Store::Get().GetSubscriptionInfo(Weekly)->expireDate, bought + 3 * Week);
  EXPECT_FALSE(HasReceipt(Weekly));

  Buy(Weekly);
  // Two purchases, two entries: the renewals in between are not delivered as purchases.
  EXPECT_THAT(heard, ElementsAre(Weekly, Weekly));
}

TEST_F(LocalStoreTest, ADowngradeEndsTheOldPlanAndCreditsItsUnusedTime) {
  Buy(Gold);
  const int64_t goldEnds = Store::Get().GetSubscriptionInfo(Gold)->expireDate;
  Store::Get().SwitchSubscription(Gold, Weekly, ProrationMode::ImmediateWithTimeProration);
  Answer("buttonBuy");
  EXPECT_FALSE(HasReceipt(Gold));
  // The new plan's seven days follow the end of the time already paid for the old one.
  EXPECT_EQ(Store::Get().GetSubscriptionInfo(Weekly)->expireDate, goldEnds + 7 * 86400);
}

/// A disk that notes which threads write the files that a purchase changes, and that can refuse
/// the store's ledger.
class PurchaseDisk final : public Files {
 public:
  using Files::Files;

  std::vector<std::pair<std::string, std::thread::id>> Writes() {
    const std::lock_guard lock(mutex);
    return writes;
  }
  void RefuseTheLedger(bool refuses) {
    const std::lock_guard lock(mutex);
    refusesTheLedger = refuses;
  }

 private:
  // Notes the write before refusing it, so a refused attempt is listed too. If the path has no
  // slash, `rfind` gives npos, which plus one is 0, and the whole path is the name.
  void BeforeStep(Step step, const std::string& path) override {
    if (step != Step::Write) return;
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name != "store.json" && name != "store_delivered.json" && name != "publisher.json") return;
    const std::lock_guard lock(mutex);
    writes.emplace_back(name, std::this_thread::get_id());
    if (name == "store.json" && refusesTheLedger) throw FileError("No space left on device");
  }

  // Guards the list and the flag, which the test's thread and the writing threads share.
  std::mutex mutex;
  std::vector<std::pair<std::string, std::thread::id>> writes;
  bool refusesTheLedger = false;
};

// As a real store's process does, the store keeps its ledger, and the device its record of what
// it was given, with none of the writing on the game's thread, nor the publisher's count of the
// payment; a payment that the ledger could not take is answered as failed and charges nothing.
TEST_F(LocalStoreTest, WritesAwayFromTheGamesThreadAndFailsAPaymentItsLedgerCouldNotTake) {
  PurchaseDisk disk({.content = BuildPath("content"), .data = folder.Path("device")});
  Launch();
  Buy(NoAds);
  EXPECT_THAT(heard, ElementsAre(NoAds));
  // A set, since neither the order nor the number of writes matters, only that each of the three
  // files was written.
  std::set<std::string> written;
  for (const auto& [name, writer] : disk.Writes()) {
    written.insert(name);
    EXPECT_NE(writer, std::this_thread::get_id()) << name;
  }
  EXPECT_THAT(written, ElementsAre("publisher.json", "store.json", "store_delivered.json"));

  disk.RefuseTheLedger(true);
  Buy(Keys);
  EXPECT_THAT(heard, ElementsAre(NoAds, "Unknown"));
  disk.RefuseTheLedger(false);
  // The relaunch reads the ledger again: the failed payment has left no trace in it, and the
  // earlier one is still there.
  Launch();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(HasReceipt(Keys));
  EXPECT_TRUE(HasReceipt(NoAds));
}

// A payment on its way to the ledger is in every write of it, so one that the store makes for
// something else meanwhile keeps it, also when the game is ended before the answer.
TEST_F(LocalStoreTest, APaymentOnItsWayIsKeptByAnotherWriteOfTheLedger) {
  Buy(Weekly);
  // `Buy` is not used, because it would wait for the answer. The payment must still be on its way
  // when the cancellation writes the ledger.
  Store::Get().InitiatePurchase(Keys);
  TapOverlay("TestStore", "buttonBuy");
  ASSERT_TRUE(dynamic_cast<LocalStore&>(Store::Get()).CancelSubscription(Weekly));
  Launch();
  EXPECT_THAT(heard, ElementsAre(Keys));
  // The cancellation has to survive along with the payment.
  EXPECT_FALSE(Store::Get().GetSubscriptionInfo(Weekly)->isAutoRenewing);
}

TEST(StoreTransactionTest, AMonthlyPlanKeepsItsDayOfTheMonth) {
  const auto date = [](int year, int month, int day) {
    return DateTime::FromDate(year, month, day).UnixSeconds();
  };
  const StoreTransaction plan{.paidAt = date(2026, 1, 31), .billedFrom = date(2026, 1, 31)};
  // The moment of expiry already belongs to the next period: on 27 February the plan runs to the
  // 28th, on the 28th to 31 March. Each end is counted from the billing day, so the short month
  // does not move the plan to the 28th for good.
  EXPECT_EQ(plan.SubscriptionAt(date(2026, 2, 27)).expireDate, date(2026, 2, 28));
  EXPECT_EQ(plan.SubscriptionAt(date(2026, 2, 28)).expireDate, date(2026, 3, 31));
  EXPECT_EQ(plan.SubscriptionAt(date(2036, 5, 1)).purchaseDate, date(2036, 4, 30));
  // The largest possible time must give no subscription instead of an overflowing date.
  EXPECT_FALSE(plan.SubscriptionAt(INT64_MAX).isSubscribed);
}

}  // namespace
}  // namespace peel
