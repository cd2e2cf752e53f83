#include "store/packs/store_packs.h"

#include <gmock/gmock.h>

#include "core/save/remote_vars.h"
#include "platform/local/live_ops/live_ops_content.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using StorePacksTest = PurchaseTest;

TEST_F(StorePacksTest, EverythingInTheCatalogueAndTheOffersIsForSale) {
  Boot();
  for (const Product& product : Store::Get().Products()) {
    EXPECT_TRUE(product.availableToPurchase) << product.id;
  }
  for (const GameOfferGroup& group : LiveOpsContent::Load().offers.groups) {
    for (const StoreItem& item : group.storeItems) {
      if (item.price.productId.empty()) continue;
      EXPECT_TRUE(IAPManager::Instance()->GetProduct(item.price.productId)) << item.id;
    }
  }
  EXPECT_TRUE(StorePacks::Get().CurrencyPack("Daily_Cards_A").HasGachaReward());
  EXPECT_FALSE(StorePacks::Get().CurrencyPack("Booster_Hints").HasGachaReward());
}

TEST_F(StorePacksTest, TheBundleFollowsTheFeatureFlags) {
  Boot();
  const IAPPackSO& pack = StorePacks::Get().Pack("bundle.starter");
  const IAPPackSO& plain = StorePacks::Get().Pack("keys.small");
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundleLinearFTUE);
  RemoteVars::ForceSet("permanentNoAdsEnabled", 1);
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundleLinearFTUE);
  RemoteVars::ForceSet("premiumEnabled", 1);
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundlePermanentNoAds);
  EXPECT_EQ(plain.RewardBundle(), plain.rewardBundle);
}

TEST_F(StorePacksTest, DataThatWouldBeGrantedWronglyIsRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"removeAdsPack": {"id": "ads.remove"}})", "removeAdsPack.id"},
      {R"({"removeAdsPack_B": {"id": "keys.small"}})", "removeAdsPack_B.id"},
      {R"({"unlockDailyPack": {"id": "sub.daily"}})", "unlockDailyPack.id"},
      {R"({"noAds7DaysBundlePack": "sub.gold"})", "noAds7DaysBundlePack"},
      {R"({"unlockAdventPack": {"icon": "icons/none"}})", "unlockAdventPack.icon"},
  };
  for (const auto& [patch, field] : cases) {
    const JsonReader data =
        JsonReader::LoadContent("store/packs.json").Patched(JsonReader::Parse(patch, "patch"));
    EXPECT_THAT([&] { StorePacks{data}; },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace peel
