/*
 * Checks the life of a card: bought in a pack, gathered into sets, turned into a souvenir,
 * levelled up, equipped and restored from a save. Most tests write a record with Own, act through
 * the collections controller and read the save again to see that the change was kept. The later
 * ones cover the perk texts, the rules for reading the catalogue and the daily video allowance of
 * a pack.
 */
#include "cards_test.h"
#include "collections/city/city_early_controller.h"
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

using Lines = std::vector<std::string>;
using CardCollection = CardsTest;

TEST_F(CardCollection, APackIsPaidForAndCreditedBeforeItIsOpened) {
  UserData::ConsumeKeys(UserData::Keys());
  // One key short of the price, so that the refusal and the purchase are tested on both sides of
  // the limit.
  UserData::AddKeys(GachaPack::Small.keysPrice - 1);
  EXPECT_FALSE(Cards().TryBuyPack(GachaPack::Small));
  EXPECT_FALSE(Popup().IsShowing());

  UserData::AddKeys(1);
  ASSERT_TRUE(Cards().TryBuyPack(GachaPack::Small));
  // Read right after the purchase, with no popup tapped in between: the cards must already be in
  // the save.
  const GachaInfo saved = UserData::LoadGachaInfo();
  EXPECT_GE(saved.collectedCards.size(), 2u);
  EXPECT_EQ(Cards().GetTotalCollectedCardsCount(), std::ssize(saved.collectedCards));
  EXPECT_TRUE(Cards().HasCollectedNewCard(1));
  EXPECT_GE(UserData::Money(), 100);
  // Asks only that the balance moved, not that it is zero.
  EXPECT_NE(UserData::Keys(), GachaPack::Small.keysPrice);
}

TEST_F(CardCollection, ACardOrAFinishedCityOpensThePacksToWhoMetTheCityFirst) {
  EXPECT_FALSE(CityEarlyController::IsGachaUnlocked());
  Own(1);
  EXPECT_TRUE(CityEarlyController::IsGachaUnlocked());
  // Own(0) writes an empty record, which takes the card away again and shows that the lock follows
  // the record.
  Own(0);
  EXPECT_FALSE(CityEarlyController::IsGachaUnlocked());
  UserData::SaveLevelBuilding({.completedLevel = 1});
  EXPECT_TRUE(CityEarlyController::IsGachaUnlocked());
}

TEST_F(CardCollection, ACardThatItsSouvenirCannotUseIsPaidOut) {
  struct Case {
    // A set has 1 + 1 + 2 + 3 + 4 = 11 uses: one assembles the souvenir and ten raise it. With 10
    // copies the next card still fits, with 11 it does not. At level 3 with 4 points, 7 - 4 = 3
    // copies fill what is left.
    int copies, itemLevel, points;
    bool isPaidOut;
  };
  // The four level-ups take 1, 2, 3 and 4 sets.
  for (const Case& each : {Case{10, 0, 0, false},
                           {11, 0, 0, true},
                           {2, 3, 4, false},
                           {3, 3, 4, true},
                           {0, 4, 3, false},
                           {0, 4, 4, true},
                           {0, 5, 0, true}}) {
    Own(each.copies, each.itemLevel, each.points);
    EXPECT_EQ(Cards().IsCompensateCardCollection(Cards().GetGachaConfig(1).cardCollectionSOList[0]),
              each.isPaidOut)
        << each.copies << " copies at level " << each.itemLevel;
  }

  // Relies on the last case above, which leaves the souvenir at its top level, so every card of
  // the first set is paid out.
  GachaPack::Large.SetPrice(0);
  Cards().GivePack(GachaPack::Large);
  EXPECT_FALSE(Cards().IsAnyCardCollected(1));
  const std::vector<BigInteger> packMoney{100, 500, 3000, 2500, 15000};
  // Takes off nine payouts of 490, or 4410, and what remains must be exactly one of the listed
  // sums. The draw may differ from run to run, so no single sum is expected.
  EXPECT_EQ(std::ranges::count(packMoney, UserData::Money() - 9 * 490), 1);
}

TEST_F(CardCollection, FullSetsAssembleTheSouvenirThenRaiseIt) {
  Own(3);
  EXPECT_EQ(Cards().GetCompletedCardSetLevel(), 1);
  RewardList spare;
  // Of the three sets one assembles the souvenir and two become upgrade points. The level-up below
  // uses one point, which leaves level 2 with 1 point.
  EXPECT_EQ(Cards().AutoConvertSpecialItem(1, spare), 3);
  EXPECT_TRUE(spare.empty());
  EXPECT_EQ(Cards().GetCompletedCardSetLevel(), -1);
  EXPECT_FALSE(Cards().HasCollectedNewCard(1));

  // The level-up costs 1000. With 999 nothing happens, and with 1001 it goes through and leaves 1.
  UserData::AddMoney(999);
  Cards().UpgradeSpecialItem(1);
  EXPECT_FALSE(Cards().HasUpgradedSouvenir());
  UserData::AddMoney(2);
  EXPECT_EQ(Cards().UpgradableCollectedSpecialItemsLevel(), 1);
  Cards().UpgradeSpecialItem(1);
  const GachaInfo::SpecialItemData saved = UserData::LoadGachaInfo().collectedSpecialItems.at(0);
  EXPECT_EQ(std::pair(saved.level, saved.upgradeQuantity), std::pair(2, 1));
  EXPECT_EQ(Cards().GetSpecialItemInstance(1)->Level(), 2);
  EXPECT_EQ(UserData::Money(), 1);
}

TEST_F(CardCollection, SetsBeyondTheTopLevelYieldMergedPowerUps) {
  Own(40, 5);
  RewardList spare;
  // At the top level no set can be used for points, so all 40 come back as power-ups, merged into
  // three entries whose amounts add up to 40.
  EXPECT_EQ(Cards().AutoConvertSpecialItem(1, spare), 40);
  ASSERT_EQ(spare.size(), 3u);
  EXPECT_EQ(spare[0]->Amount() + spare[1]->Amount() + spare[2]->Amount(), 40);
}

TEST_F(CardCollection, ARestoredSaveReplacesLevelsAndWhatIsEquipped) {
  Own(0, 4);
  Cards().EquipSpecialItem(Cards().GetSpecialItemInstance(1));
  // Taken after equipping, so this copy holds both the level and the choice that the later restore
  // must bring back.
  const GachaInfo equipped = UserData::LoadGachaInfo();

  // A record without a souvenir must clear what the game still holds in memory: the equipped item
  // goes and its level falls back to 1.
  Own(1);
  EXPECT_FALSE(Cards().HasEquippedSpecialItem());
  EXPECT_EQ(Cards().GetSpecialItemInstance(1)->Level(), 1);

  UserData::SetGachaInfo(equipped);
  ServerManager::Instance()->onLoadSucceed.Raise();
  ASSERT_TRUE(Cards().HasEquippedSpecialItem());
  EXPECT_EQ(Cards().EquippedSpecialItem()->Level(), 4);

  Cards().DeleteAccount();
  EXPECT_FALSE(Cards().HasEquippedSpecialItem() || Cards().IsSpecialItemCollected(1));

  Own(0, -3);
  EXPECT_FALSE(Cards().CanUpgradeSpecialItem(1)) << "a damaged level counts as the first";
}

TEST_F(CardCollection, PerksGrowWithTheLevel) {
  Lines lines;
  for (const auto& [type, item] : Cards().SpecialItemInstances()) {
    item->UpgradeToLevel(3);
    // Asks for more than the top level, 5, can give. Neither this jump nor the Upgrade after it
    // may carry a perk beyond the texts expected below.
    item->UpgradeToLevel(9);
    item->Upgrade();
    for (const Lines& perks :
         {item->PositivePerksDescription(), item->NegativePerksDescription()}) {
      // All perks go into one list, positive before negative for each item, so the check also
      // fixes the order of the items.
      lines.insert(lines.end(), perks.begin(), perks.end());
    }
  }
  EXPECT_EQ(lines,
            (Lines{"Place 56 stickers to get a booster", "-4.2% money per sticker place",
                   "+3.8s compass timer", "Get money while offline (2h)", "-1.2s compass timer",
                   "Place 25 stickers and get money 300", "Use 4 hints to get extra hint"}));
}

TEST_F(CardCollection, TheCatalogueRefusesLevelUpsForNothingAndCitiesOutOfTurn) {
  const std::string content = JsonReader::LoadContent(GachaCatalogue::File).Dump();
  const auto read = [](const std::string& text) {
    return GachaCatalogue::Read(JsonReader::Parse(text, "cards"));
  };
  EXPECT_NO_THROW(read(content));
  // Changes the first match only, in a copy, so each variant breaks one thing. The patterns have
  // no blanks and must match the dumped text exactly; if one is absent, the check reports it and
  // replace then throws.
  const auto changed = [&content](std::string_view from, std::string_view to) {
    std::string text = content;
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  for (const std::string& text : {changed(R"("requiredQuantity":2)", R"("requiredQuantity":0)"),
                                  changed(R"("cityLevel":5)", R"("cityLevel":6)"),
                                  changed(R"("cityLevel":5)", R"("cityLevel":0)")}) {
    EXPECT_THROW(read(text), DataError);
  }
  EXPECT_NO_THROW(read(changed(R"("requiredQuantity":0)", R"("requiredQuantity":3)")))
      << "the first entry only counts towards the total";
}

TEST_F(CardCollection, TheVideoAllowanceReturnsWhenItsWindowEnds) {
  GachaPack& pack = GachaPack::Small;
  pack.SetCurrRVCount(pack.maxRVCount);
  // Moves the stored time so that 5 seconds remain, whatever the offset was: with 100 left it adds
  // -95 seconds, in ticks.
  SecurePrefs::AddLong(
      "prefs_small_pack_rv_refresh_timestamp",
      TimeSpan::FromSeconds(static_cast<double>(5 - pack.RVCooldownOffset())).Ticks());
  RunSeconds(3);
  EXPECT_EQ(pack.CurrRVCount(), 6);
  RunSeconds(4);
  EXPECT_EQ(pack.CurrRVCount(), 0);
  // Seven seconds have run and the window ended after five, so the new day-long window is about 2
  // seconds old. The tolerance of 4 covers that.
  EXPECT_NEAR(static_cast<double>(pack.RVCooldownOffset()), 86'400, 4);
}

}  // namespace
}  // namespace peel
