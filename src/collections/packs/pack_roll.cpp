/*
 * Turns a pack and the player's circumstances into a money reward, a list of cards and perhaps a
 * bonus. The odds come from JSON content, checked as they are read and then shared by later rolls.
 * RollCards takes its pool from the linear levels or from the cities, shuffles it and cuts it to
 * length. The random choices all draw from the Random that the caller passes, so the order of the
 * draws is part of the result.
 */
#include "collections/packs/pack_roll.h"

#include <numeric>

#include "collections/packs/gacha_pack_so.h"
#include "core/util/randomizer.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

using Cards = std::vector<const CardCollectionSO*>;
using Triple = std::array<int, PackOdds::AmountCount>;

// Whole numbers up to this size convert to float exactly, so no weight is rounded on its way into
// a Randomizer.
constexpr int LargestValue = 1'000'000;
constexpr int WholeSet = GachaConfigSO::CardCount;
/// How many cards of the first city's pack are its own, for those who met the city first.
constexpr size_t CityEarlyOwnCards = 5;

Triple ReadTriple(const JsonReader& list) {
  const std::vector<JsonReader> items = list.Items();
  if (items.size() != PackOdds::AmountCount) list.Fail("must hold three numbers");
  Triple values{};
  std::ranges::transform(items, values.begin(),
                         [](auto& item) { return item.Int(1, LargestValue); });
  return values;
}

PackOdds::Kind ReadKind(const JsonReader& data) {
  return {ReadTriple(data["moneyWeights"]), data["bonusPercent"].Int(0, 100),
          data["hintWeight"].Int(0, LargestValue), data["compassWeight"].Int(0, LargestValue),
          ReadTriple(data["keyWeights"])};
}

PackOdds ReadOdds(const JsonReader& data) {
  const auto amounts = [](const JsonReader& table) {
    return PackOdds::Amounts{ReadTriple(table["money"]), ReadTriple(table["keys"])};
  };
  // RollPack indexes the kinds by pack type, so small, medium, large has to stay in step with the
  // numbering of those types.
  return {{ReadKind(data["small"]), ReadKind(data["medium"]), ReadKind(data["large"])},
          amounts(data["usual"]),
          amounts(data["boosted"]),
          data["compensationMoney"].Int(1, LargestValue)};
}

/// A choice between three multiples of a unit reward.
Randomizer<RewardPtr> Multiples(const RewardPtr& unit, const Triple& amounts,
                                const Triple& weights) {
  Randomizer<RewardPtr> choice;
  for (size_t index = 0; index < amounts.size(); ++index) {
    choice.AddItem({RewardSO::Multiply(*unit, amounts[index]), static_cast<float>(weights[index])});
  }
  return choice;
}

RewardPtr RollBonus(const PackOdds::Kind& odds, const Triple& keys, bool isHintKnown,
                    Random& random) {
  // At 0 percent no roll falls below the limit and the bonus is null. The weights further down
  // only divide the rolls that pass.
  if (random.Range(0, 100) >= odds.bonusPercent) return nullptr;
  Randomizer<RewardPtr> choice = Multiples(RewardLibrary::Keys(), keys, odds.keyWeights);
  if (isHintKnown) {
    choice.AddItem({RewardLibrary::Hint(), static_cast<float>(odds.hintWeight)});
    choice.AddItem({RewardLibrary::Compass(), static_cast<float>(odds.compassWeight)});
  }
  return choice.Get(random);
}

/// The cards of the sets up to that level.
Cards PoolUpTo(const CardAlbum::SetsByLevel& sets, int64_t lastLevel) {
  Cards pool;
  for (const auto& [level, set] : sets) {
    // Stopping here relies on the sets coming in rising order of level. The pool points into the
    // album, which therefore has to outlive the roll.
    if (level > lastLevel) break;
    for (const CardCollectionSO& card : set->cardCollectionSOList) pool.push_back(&card);
  }
  return pool;
}

/// The first set counts once it is reached, the later ones once their level is completed.
Cards LinearPool(const CardAlbum& album, const PackCircumstances& player) {
  if (album.GachaLinearLevel().empty()) return {};
  // With the first set at 3 and nothing completed, opened is 3: a player at level 2 gets min(3, 2)
  // = 2 and an empty pool, one at level 3 gets the first set.
  const int64_t opened =
      std::max<int64_t>(album.GachaLinearLevel().front(), player.completedLinearLevels);
  return PoolUpTo(album.GachaConfigLinearLevelDict(),
                  std::min<int64_t>(opened, player.currentLinearLevel));
}

Cards CityPool(const CardAlbum& album, const PackCircumstances& player, bool isFreeEpic) {
  // A pack for completing a city counts finished cities only, any other also the one in play: with
  // 2 completed, 2 against 3. The sum saturates instead of overflowing, and is then capped at
  // lastCity.
  const int64_t reached =
      SaturatingAdd<int64_t>(player.completedCities, player.isFromCityLevelCompletion ? 0 : 1);
  return PoolUpTo(album.GachaConfigDict(), isFreeEpic ? 1 : std::min(reached, player.lastCity));
}

/// Some of the first city's cards, and of the second city's those in the places left over.
Cards SplitBetweenFirstCities(const CardAlbum& album, Random& random) {
  std::vector<size_t> places(WholeSet);
  std::iota(places.begin(), places.end(), 0);
  Shuffle(places, random);
  Cards cards;
  // Each place is used once, so the two cities never both supply the same place of their sets.
  for (const size_t place : places) {
    const int city = cards.size() < CityEarlyOwnCards ? 1 : 2;
    cards.push_back(&album.GachaConfigDict().at(city)->cardCollectionSOList[place]);
  }
  return cards;
}

Cards RollCards(const GachaPack& pack, const CardAlbum& album, const PackCircumstances& player,
                Random& random) {
  const bool isForFirstCity = player.isFromCityLevelCompletion && player.completedCities == 1;
  if (isForFirstCity && player.isCityEarly) return SplitBetweenFirstCities(album, random);

  const bool isFreeEpic = pack == GachaPack::Large && pack.keysPrice < 1;
  const bool holdsWholeSet = isFreeEpic || (isForFirstCity && !player.followsLinearLevels);
  // The money is one of the items.
  const int count =
      holdsWholeSet ? WholeSet : random.Range(pack.minItemAmount, pack.maxItemAmount) - 1;
  Cards cards =
      player.followsLinearLevels ? LinearPool(album, player) : CityPool(album, player, isFreeEpic);
  Shuffle(cards, random);
  // The pool can be smaller than the count, and growing the vector would add null pointers.
  cards.resize(std::min(cards.size(), static_cast<size_t>(count)));
  return cards;
}

}  // namespace

const PackOdds& PackOdds::Get() {
  // If reading throws, the static stays unset and the next call tries again.
  static const PackOdds odds = ReadOdds(JsonReader::LoadContent(File));
  return odds;
}

PackRoll RollPack(const GachaPack& pack, const CardAlbum& album, const PackCircumstances& player,
                  Random& random) {
  const PackOdds& table = PackOdds::Get();
  const PackOdds::Kind& odds = table.kinds[static_cast<size_t>(GachaPackSO::Of(pack).packType)];
  const PackOdds::Amounts& amounts = player.isEconomyBoosted ? table.boosted : table.usual;
  // Braced initialisers run in written order, so money, cards and bonus draw in that sequence.
  // Reordering them changes what a given seed yields.
  return {.money = Multiples(RewardLibrary::Money(), amounts.money, odds.moneyWeights).Get(random),
          .cards = RollCards(pack, album, player, random),
          .bonus = RollBonus(odds, amounts.keys, player.isHintKnown, random)};
}

}  // namespace peel
