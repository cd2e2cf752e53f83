/*
 * Checks the rules that tie the shop's lists to the pack catalogue, the texts of the offers'
 * countdowns and the scroll position of the no-ads section. The refusal cases take the game's own
 * shop.json, replace one field and construct a ShopData from the result, so each breaks one rule
 * while the other fields keep their shipped values. The data tests boot the game first, because
 * they compare against the packs that StorePacks holds.
 */
#include "store/shop/shop_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/base/json_reader.h"
#include "store/live_ops/time_utils.h"
#include "store/packs/store_packs.h"
#include "store/shop/shop_scrolling.h"
#include "support/purchase_test.h"

namespace peel {
namespace {

using ShopDataTest = PurchaseTest;

/// The game's shop data with one field replaced.
std::string ShopWith(std::string_view field, std::string_view value) {
  JsonReader data = JsonReader::LoadContent("store/shop.json");
  // Doubled braces are fmt's escape for literal ones: keyPacks and [] give {"keyPacks": []}. The
  // value goes in as raw JSON, so a string must bring its own quotes.
  return data.Patched(JsonReader::Parse(fmt::format(R"({{"{}": {}}})", field, value), "patch"))
      .Dump();
}

TEST_F(ShopDataTest, TheGameSellsEachKeyPacksSaleInItsPlace) {
  Boot();
  const ShopData& data = ShopData::Get();
  // Must stop the test on failure, since the loop indexes both lists with one i.
  ASSERT_EQ(data.dadEduvodiPacks.size(), data.keyPacks.size());
  for (size_t i = 0; i < data.keyPacks.size(); ++i) {
    EXPECT_EQ(data.dadEduvodiPacks[i]->name, data.keyPacks[i].pack->name);
    // The sale is a pack object of its own that shares the name, hence the comparison by address.
    EXPECT_NE(data.dadEduvodiPacks[i], data.keyPacks[i].pack);
  }
  EXPECT_EQ(data.cheapestBoosterPack, &StorePacks::Get().CurrencyPack("Booster_Hints"));
}

TEST_F(ShopDataTest, SaleListsOfAnotherLengthOrOrderAndUnknownPacksAreRefused) {
  Boot();
  const struct {
    const char* field;
    const char* value;
    const char* error;
  } cases[] = {
      {"dadEduvodiPacks", R"(["keys.small.sale", "keys.medium.sale"])",
       "dadEduvodiPacks must hold one pack for each of the keyPacks"},
      {"dadEduvodiPacks", R"(["keys.medium.sale", "keys.small.sale", "keys.large.sale"])",
       "dadEduvodiPacks[0] must be the sale of the key pack at the same place"},
      {"keyPacks", R"([{"pack": "keys.tiny", "location": "shop"}])",
       "keyPacks[0].pack must name a pack of store/packs.json"},
      {"cheapestBoosterPack", R"("Booster_None")", "cheapestBoosterPack must name a currency pack"},
  };
  for (const auto& each : cases) {
    try {
      ShopData(JsonReader::Parse(ShopWith(each.field, each.value), "shop.json"));
      // Reached only when the constructor accepted the broken data.
      ADD_FAILURE() << each.field << " " << each.value;
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(each.error));
    }
  }
}

TEST(TimeUtilsTest, CountdownsReadAsTheOffersShowThem) {
  // Two units at most are shown: 90061 is 1 day, 1 hour, 1 minute and 1 second, and reads "1d 1h".
  const std::pair<int64_t, const char*> formats[] = {
      {0, ""},         {59, "59s"},   {60, "1m"},       {61, "1m 1s"}, {3600, "1h"},
      {3660, "1h 1m"}, {86400, "1d"}, {90061, "1d 1h"}, {-5, ""}};
  for (const auto& [seconds, text] : formats) EXPECT_EQ(TimeUtils::FormatTime(seconds), text);
  // Below a day all three fields show, so 3725 = 3600 + 2 * 60 + 5 reads "01 : 02 : 05". From
  // 86400 on the text changes to days, and a negative time reads as zero.
  const std::pair<int64_t, const char*> customs[] = {{59, "00 : 00 : 59"},
                                                     {3725, "01 : 02 : 05"},
                                                     {86399, "23 : 59 : 59"},
                                                     {86400, "1d"},
                                                     {-1, "00 : 00 : 00"}};
  for (const auto& [seconds, text] : customs) {
    EXPECT_EQ(TimeUtils::CustomFormatTime(seconds), text) << seconds;
  }
}

// In the first case the section's middle, 800, lies at 0.8 of the content's height, and the
// expected position is that times 1.1.
TEST(ShopScrollingTest, TheNoAdsSectionIsBroughtIntoViewAndEmptyContentAnswersTheTop) {
  // Content from y 1000 (top) down to 0; the section from 900 to 700.
  EXPECT_FLOAT_EQ(ShopScrolling::PrepaidNoAdsPosition(1000, 0, 900, 700), 1.1f * 0.8f);
  // A section above the content clamps to its top.
  EXPECT_FLOAT_EQ(ShopScrolling::PrepaidNoAdsPosition(1000, 0, 1200, 1100), 1.1f);
  // Content of no height, before its first layout, must not divide by zero.
  EXPECT_EQ(ShopScrolling::PrepaidNoAdsPosition(500, 500, 500, 500), 1);
}

}  // namespace
}  // namespace peel
