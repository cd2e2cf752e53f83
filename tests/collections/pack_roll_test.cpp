/*
 * Checks what a pack may contain, by rolling many packs and comparing the results with the
 * expected odds and sets. One random generator with a fixed seed serves all the rolls of a test,
 * so a run repeats exactly, but adding or moving a roll changes those after it. The player's
 * circumstances decide which sets are open and which bonuses can come up.
 */
#include "collections/packs/pack_roll.h"

#include <set>

#include "cards_test.h"
#include "engine/base/random.h"

namespace peel {
namespace {

using Shares = std::map<std::string, double>;

class PackRolls : public CardsTest {
 protected:
  PackRoll Roll(const GachaPack& pack, const PackCircumstances& player) {
    return RollPack(pack, Cards(), player, random);
  }

  /// How many of many packs hold each thing.
  Shares Sample(const GachaPack& pack, const PackCircumstances& player) {
    constexpr int Packs = 5000;
    Shares shares;
    for (int count = 0; count < Packs; ++count) {
      const PackRoll roll = Roll(pack, player);
      // A set drops repeats, so equal sizes mean that no card came twice in the pack.
      EXPECT_EQ(std::set(roll.cards.begin(), roll.cards.end()).size(), roll.cards.size());
      // Each pack adds 1/5000 under one card count and one amount of money, so each of those
      // groups sums to 1. The bonuses sum only to the chance of getting one.
      shares["cards " + std::to_string(roll.cards.size())] += 1.0 / Packs;
      shares["money " + std::to_string(roll.money->Amount())] += 1.0 / Packs;
      if (!roll.bonus) continue;
      const auto* powerUp = roll.bonus->As<RewardPowerUpSO>();
      shares[powerUp ? ToLowerName(powerUp->Type())
                     : "keys " + std::to_string(roll.bonus->Amount())] += 1.0 / Packs;
    }
    return shares;
  }

  static void ExpectNear(Shares actual, const Shares& expected) {
    // Equal sizes catch an outcome that was drawn but not listed. The map is taken by value
    // because reading it with [] may insert a name that never came up, which then counts as 0.
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, share] : expected) {
      // The margin is four standard deviations of a share over 5000 packs. For a share of 0.5 that
      // is about 0.028.
      EXPECT_NEAR(actual[name], share, 4 * std::sqrt(share * (1 - share) / 5000)) << name;
    }
  }

  std::set<int64_t> CitiesDrawn(const PackCircumstances& player) {
    std::set<int64_t> cities;
    for (int count = 0; count < 30; ++count) {
      // The cards belong to a temporary roll, which the loop keeps alive until it ends.
      for (const auto* card : Roll(GachaPack::Large, player).cards) cities.insert(card->cityLevel);
    }
    return cities;
  }

  Random random{7};
};

TEST_F(PackRolls, HoldNoCardTwiceAndFollowTheOdds) {
  // A bonus comes in a fifth of these packs and is split 5 : 1 : 1 among the keys, so a single key
  // has a share of 0.2 * 5 / 7, about 0.143.
  ExpectNear(Sample(GachaPack::Small, {.lastCity = 5}), {{"cards 2", 0.5},
                                                         {"cards 3", 0.5},
                                                         {"money 100", 10 / 12.0},
                                                         {"money 500", 1 / 12.0},
                                                         {"money 3000", 1 / 12.0},
                                                         {"keys 1", 0.2 * 5 / 7},
                                                         {"keys 10", 0.2 / 7},
                                                         {"keys 20", 0.2 / 7}});
  // The bonus weights 5, 5, 5, 15 and 8 add up to 38, and 0.7 of the packs have a bonus, so a hint
  // has a share of about 0.092.
  ExpectNear(Sample(GachaPack::Medium, {.isHintKnown = true, .lastCity = 5}),
             {{"cards 4", 1 / 3.0},
              {"cards 5", 1 / 3.0},
              {"cards 6", 1 / 3.0},
              {"money 100", 0.4},
              {"money 500", 0.4},
              {"money 3000", 0.2},
              {"hint", 0.7 * 5 / 38},
              {"compass", 0.7 * 5 / 38},
              {"keys 1", 0.7 * 5 / 38},
              {"keys 10", 0.7 * 15 / 38},
              {"keys 20", 0.7 * 8 / 38}});
  // The boost multiplies amounts by five: money of 100, 500 and 3000 becomes 500, 2500 and 15000,
  // and the keys grow likewise. The weights add up to 27 with no factor in front, so every large
  // pack has a bonus.
  ExpectNear(
      Sample(GachaPack::Large, {.isHintKnown = true, .isEconomyBoosted = true, .lastCity = 5}),
      {{"cards 8", 0.5},
       {"cards 9", 0.5},
       {"money 500", 2 / 16.0},
       {"money 2500", 4 / 16.0},
       {"money 15000", 10 / 16.0},
       {"hint", 3 / 27.0},
       {"compass", 3 / 27.0},
       {"keys 5", 3 / 27.0},
       {"keys 50", 3 / 27.0},
       {"keys 100", 15 / 27.0}});
}

TEST_F(PackRolls, DrawOnlyFromTheSetsThatAreOpen) {
  const auto linear = [](int completed) {
    return PackCircumstances{.followsLinearLevels = true,
                             .currentLinearLevel = completed + 1,
                             .completedLinearLevels = completed};
  };
  // Two completed cities also open the third, unless the pack comes from completing a city, which
  // leaves just the completed ones. The last city caps the range, so four completed with a last
  // city of 2 give sets 1 and 2. With none completed such a pack draws no cards.
  const std::pair<PackCircumstances, std::set<int64_t>> cases[] = {
      {linear(0), {1}},
      {linear(2), {1}},
      {linear(3), {1, 2}},
      {{.completedCities = 2, .lastCity = 5}, {1, 2, 3}},
      {{.completedCities = 2, .lastCity = 5, .isFromCityLevelCompletion = true}, {1, 2}},
      {{.completedCities = 4, .lastCity = 2}, {1, 2}},
      {{.completedCities = 0, .lastCity = 5, .isFromCityLevelCompletion = true}, {}},
  };
  for (const auto& [player, cities] : cases) EXPECT_EQ(CitiesDrawn(player), cities);

  // The price is set on the shared pack object, so this comes after the cases that rely on the
  // earlier one. At 0 only the first set is drawn from, and the linear road gets 9 cards each time
  // instead of 8 or 9.
  GachaPack::Large.SetPrice(0);
  EXPECT_EQ(CitiesDrawn({.completedCities = 3, .lastCity = 5}), std::set<int64_t>{1});
  for (int count = 0; count < 10; ++count)
    EXPECT_EQ(Roll(GachaPack::Large, linear(5)).cards.size(), 9u);
}

TEST_F(PackRolls, TheFirstCityPaysAWholeSetOrFiveOfItsOwnAndTheOtherFourOfTheNext) {
  PackCircumstances player{.completedCities = 1, .lastCity = 5, .isFromCityLevelCompletion = true};
  // A small pack usually holds two or three cards, so 9 shows that the whole-set rule replaced the
  // usual draw.
  EXPECT_EQ(Roll(GachaPack::Small, player).cards.size(), 9u);

  player.isCityEarly = true;
  std::set<ptrdiff_t> places;
  std::vector<int64_t> cities;
  for (const auto* card : Roll(GachaPack::Small, player).cards) {
    cities.push_back(card->cityLevel);
    // Subtracting the start of the card's own set gives its place in that set. Nine different
    // places mean that the four cards of the second city fill exactly the places the first five
    // left open.
    places.insert(card -
                  Cards().GachaConfigDict().at(card->cityLevel)->cardCollectionSOList.data());
  }
  EXPECT_EQ(cities, (std::vector<int64_t>{1, 1, 1, 1, 1, 2, 2, 2, 2}));
  EXPECT_EQ(places.size(), 9u);
}

}  // namespace
}  // namespace peel
