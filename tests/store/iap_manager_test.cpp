/*
 * Drives the purchase manager against the local store and checks who is answered, in what order,
 * and what is granted. Callbacks and signals append short words to one shared list, so a single
 * comparison proves both the order of events and that nothing else was heard. The store's mode is
 * switched between purchases to make it defer, decline or fail, and its journal shows what the
 * store was told.
 */
#include <gmock/gmock.h>

#include "core/save/secure_prefs.h"
#include "platform/local/store/local_store.h"
#include "shell/loading/loading_overlay_controller.h"
#include "shell/tib_controller.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class IAPManagerTest : public PurchaseTest {
 protected:
  static IAPManager& Manager() { return *IAPManager::Instance(); }

  // The name is copied into the callback, so several purchases under way can be told apart. Every
  // status except Success is noted as "refused".
  IAPManager::PurchaseCallback Noting(std::string buyer) {
    return IAPManager::PurchaseCallback::Unowned([this, buyer](const auto& result) {
      heard.push_back(buyer + (result.status == Status::Success ? " paid" : " refused"));
    });
  }

  std::vector<std::string> heard;
};

TEST_F(IAPManagerTest, APurchaseIsGrantedAnsweredAndSavedBeforeItIsConfirmed) {
  Boot();
  Manager().onPurchaseStarted.ConnectUnowned([this](auto&) { heard.push_back("started"); });
  Manager().onReceiptValidated.ConnectUnowned([this](auto&, auto& from) { heard.push_back(from); });
  // The listener looks at the store's journal at the moment of saving. A confirmation sent before
  // the save would put "too late" in the list.
  TibController::Instance()->onBeforeSaveProgress.ConnectUnowned(
      [this] { heard.push_back(Journaled("store", "confirmed").empty() ? "saving" : "too late"); });
  Buy("keys.small", Noting("buyer"));
  EXPECT_THAT(heard, ElementsAre("started", "test", "buyer paid", "saving"));
  EXPECT_EQ(Journaled("store", "confirmed").size(), 1u);
}

TEST_F(IAPManagerTest, ABuyerHearsOnlyOfItsOwnProduct) {
  Launch();
  // The game is still loading here, and this buyer gets no answer at all, neither now nor later.
  Buy("keys.small", Noting("too early"));
  RunUntilUncovered();
  Buy("no.such.pack", Noting("mistaken"));

  services->SetMode("store", "defer");
  // Both purchases are pending at once, and each answer must reach the buyer of its own product.
  Buy("keys.small", Noting("first"));
  Buy("keys.large", Noting("second"));
  EXPECT_THAT(heard, IsEmpty());
  RunSeconds(LocalStore::DeferSeconds);
  services->SetMode("store", "decline");
  Buy("keys.small", Noting("third"));
  EXPECT_THAT(heard, ElementsAre("first paid", "second paid", "third refused"));
}

TEST_F(IAPManagerTest, AnotherPlanIsASwitchAndTheSamePlanIsNothing) {
  Boot();
  // The second "sub.silver" asks for the plan already held and gets no answer, so four purchases
  // give three. The overlay must be gone in that case too.
  for (const char* plan : {"sub.silver", "sub.silver", "sub.gold", "sub.weekly"}) {
    Buy(plan, Noting(plan));
    EXPECT_FALSE(LoadingOverlayController::Instance()->IsShowing());
  }
  EXPECT_THAT(heard, ElementsAre("sub.silver paid", "sub.gold paid", "sub.weekly paid"));
  const std::vector<JsonReader> switches = Journaled("store", "switch");
  // The first plan replaces nothing, so only silver to gold and gold to weekly are switches.
  ASSERT_EQ(switches.size(), 2u);
  EXPECT_EQ(switches[0]["proration"].Int(), 2);
  EXPECT_EQ(switches[1]["proration"].Int(), 1);
  EXPECT_TRUE(Manager().GetSubscriptionInfo(ProductIdOf("sub.weekly")));
  EXPECT_FALSE(Manager().GetSubscriptionInfo(ProductIdOf("sub.gold")));
  EXPECT_THAT(Journaled("alerts", "show"), IsEmpty());
}

TEST_F(IAPManagerTest, RestoringGrantsOnlyWhatTheSaveLacks) {
  Boot();
  // Taken before both purchases, so loading it later gives a save that lacks goods the store has
  // sold.
  const std::string olderSave = *SecurePrefs::Serialize();
  Buy("bundle.remove.ads");
  Buy("keys.small");
  Manager().onReceiptValidated.ConnectUnowned(
      [this](const Product& product, auto&) { heard.push_back(product.id); });
  const auto restore = [this] { AnswerOf<bool>([](auto done) { Manager().Restore(done); }); };
  restore();
  EXPECT_THAT(heard, IsEmpty());

  SecurePrefs::Deserialize(olderSave);
  // The first restore grants the bundle again but not the keys. The second finds the bundle in the
  // save and grants nothing.
  restore();
  restore();
  EXPECT_THAT(heard, ElementsAre(ProductIdOf("bundle.remove.ads")));
  EXPECT_TRUE(TibController::HasPermanentRemoveAds());
}

TEST_F(IAPManagerTest, WithoutAStoreEveryAnswerIsEmpty) {
  Launch();
  // Set after the launch but before loading ends, so that the store's initialization is what
  // fails.
  services->SetMode("store", "fail");
  RunUntilUncovered();
  EXPECT_TRUE(HasLogged("OnInitializeFailed "));
  EXPECT_EQ(Manager().GetProductCompletePrice(ProductIdOf("keys.small")), std::nullopt);
  EXPECT_FALSE(AnswerOf<bool>([](auto done) { Manager().Restore(done); }));

  // The manager recovers by itself within a second, without a relaunch.
  services->SetMode("store", "ok");
  RunSeconds(1);
  EXPECT_EQ(Manager().GetProductCompletePrice(ProductIdOf("keys.small")), "$1.99");
  EXPECT_TRUE(AnswerOf<bool>([](auto done) { Manager().Restore(done); }));
}

}  // namespace
}  // namespace peel
