/*
 * Checks the shipped catalogue against the store, the live-ops offers and the pictures on its
 * packs, then feeds StorePacks damaged copies that it must refuse. The picture test collects the
 * goods of each pack under the picture it is drawn with and afterwards compares the packs that
 * share one. The flag test forces remote variables one after the other, so the order of its steps
 * matters: each expectation builds on the flags set before it.
 */
#include "store/packs/store_packs.h"

#include <algorithm>
#include <map>
#include <set>
#include <typeinfo>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/save/remote_vars.h"
#include "economy/reward_so.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "platform/local/live_ops/live_ops_content.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using StorePacksTest = PurchaseTest;

/// The kinds of goods that a bundle gives, power-ups by their type.
std::set<std::string> GoodsOf(const RewardBundleSO& bundle) {
  // Amounts are left out, so a small and a large pack of the same goods give equal sets.
  std::set<std::string> goods;
  for (const RewardPtr& reward : bundle.rewards) {
    const RewardSO& given = *reward;
    const auto* powerUp = given.As<RewardPowerUpSO>();
    // Power-ups of all types share one class, so they are told apart by their type number. For
    // other rewards typeid on the reference gives the name of the actual class, not of RewardSO.
    goods.insert(powerUp ? fmt::format("power-up {}", static_cast<int>(powerUp->Type()))
                         : typeid(given).name());
  }
  return goods;
}

bool Includes(const std::set<std::string>& more, const std::set<std::string>& fewer) {
  // std::ranges::includes needs both ranges sorted, which a std::set guarantees. Equal sets
  // include each other.
  return std::ranges::includes(more, fewer);
}

TEST_F(StorePacksTest, EverythingInTheCatalogueAndTheOffersIsForSale) {
  Boot();
  for (const Product& product : Store::Get().Products()) {
    EXPECT_TRUE(product.availableToPurchase) << product.id;
  }
  for (const GameOfferGroup& group : LiveOpsContent::Load().offers.groups) {
    for (const StoreItem& item : group.storeItems) {
      // An item without a product id has nothing to look up in the store.
      if (item.price.productId.empty()) continue;
      EXPECT_TRUE(IAPManager::Instance()->GetProduct(item.price.productId)) << item.id;
    }
  }
  EXPECT_TRUE(StorePacks::Get().CurrencyPack("Daily_Cards_A").HasGachaReward());
  EXPECT_FALSE(StorePacks::Get().CurrencyPack("Booster_Hints").HasGachaReward());
}

// A pack's picture says what it gives: packs share one only where one gives the other's goods and
// more, and coins are drawn as the coin, on the card and among the rewards alike.
TEST_F(StorePacksTest, EachPackShowsTheGoodsItGives) {
  Boot();
  const StorePacks& packs = StorePacks::Get();
  std::map<std::string, std::vector<std::pair<std::string, std::set<std::string>>>> byPicture;
  // A reward of one coin supplies the reference picture that all the money rewards are held
  // against.
  const std::string coin = RewardMoneySO(1).IconRewardItem()->Name();
  const auto add = [&](const std::string& name, const std::string& picture,
                       const RewardBundleSO& bundle) {
    const std::set<std::string> goods = GoodsOf(bundle);
    byPicture[picture].emplace_back(name, goods);
    // True only for a bundle that gives coins and nothing else; a mixed bundle may have a picture
    // of its own.
    if (goods == std::set<std::string>{typeid(RewardMoneySO).name()}) {
      EXPECT_EQ(Assets::Get().LoadSprite(picture)->Name(), coin) << name;
    }
    for (const RewardPtr& reward : bundle.rewards) {
      if (!reward->As<RewardMoneySO>()) continue;
      EXPECT_EQ(reward->IconRewardItem()->Name(), coin) << name;
      EXPECT_EQ(reward->IconRewardPopUp()->Name(), coin) << name;
    }
  };
  for (const StorePacks::Packs* list :
       {&packs.iapPacks, &packs.nonConsumableIapPacks, &packs.subscriptionPacks}) {
    // Reads the plain rewardBundle field, not RewardBundle(), whose answer changes with the
    // feature flags.
    for (const IAPPackSO* pack : *list) add(pack->id, pack->iconItem, *pack->rewardBundle);
  }
  for (const JsonReader& data :
       JsonReader::LoadContent("store/packs.json")["currencyPacks"].Items()) {
    // The titles come from the JSON because a currency pack is looked up by its title.
    const CurrencyPackSO& pack = packs.CurrencyPack(data["title"].Text());
    add(pack.title, pack.iconItem, *pack.rewardBundle);
  }
  for (const auto& [picture, sharers] : byPicture) {
    for (const auto& [name, goods] : sharers) {
      // Compares every two sharers, and each with itself, which passes trivially. Hints may share
      // a picture with hints and coins, but hints alone may not share one with coins alone.
      for (const auto& [otherName, otherGoods] : sharers) {
        EXPECT_TRUE(Includes(goods, otherGoods) || Includes(otherGoods, goods))
            << name << " and " << otherName << " give different goods, both drawn as " << picture;
      }
    }
  }
}

TEST_F(StorePacksTest, TheBundleFollowsTheFeatureFlags) {
  Boot();
  const IAPPackSO& pack = StorePacks::Get().Pack("bundle.starter");
  const IAPPackSO& plain = StorePacks::Get().Pack("keys.small");
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundleLinearFTUE);
  // On its own this flag leaves the linear bundle in place; the permanent no-ads bundle comes once
  // premiumEnabled is forced as well.
  RemoteVars::ForceSet("permanentNoAdsEnabled", 1);
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundleLinearFTUE);
  RemoteVars::ForceSet("premiumEnabled", 1);
  EXPECT_EQ(pack.RewardBundle(), pack.rewardBundlePermanentNoAds);
  // A pack without variants keeps its one bundle whatever the flags say.
  EXPECT_EQ(plain.RewardBundle(), plain.rewardBundle);
}

TEST_F(StorePacksTest, DataThatWouldBeGrantedWronglyIsRefused) {
  // Each patch is paired with the field that the error has to name, so a refusal for some other
  // reason does not pass.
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
    // The braces build a temporary from data. With parentheses the statement would declare a new
    // variable called data and never read the patched JSON.
    EXPECT_THAT([&] { StorePacks{data}; },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
  }
}

}  // namespace
}  // namespace peel
