/*
 * Reads the city's rewards from JSON into a CityRewards and refuses content that breaks the rules
 * on card packs. The helpers sort a reward by type (a pack, a pack somewhere inside, a list of
 * power-ups), and Read applies them list by list, so that a failure points at the entry to blame.
 * Get runs Read once, on the game's own file, and hands out the same object from then on. When a
 * city is finished, Poll makes the rewards to pay, while Pack tells whether the payment is a
 * single card pack.
 */
#include "collections/city/city_rewards.h"

#include <algorithm>

#include "collections/packs/gacha_pack_so.h"
#include "economy/reward_library.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

// Calls itself on the children of a bundle, so a pack is found however deep the bundles nest.
bool HoldsPack(const RewardSO& reward) {
  if (reward.As<RewardGachaPackSO>()) return true;
  const auto* bundle = reward.As<RewardBundleSO>();
  return bundle && std::ranges::any_of(bundle->rewards,
                                       [](const RewardPtr& child) { return HoldsPack(*child); });
}

// A bundle around a pack does not count, nor does a pack reward whose amount is above one.
bool IsSinglePack(const RewardSO& reward) {
  return reward.As<RewardGachaPackSO>() && reward.Amount() == 1;
}

bool IsPowerUps(const RewardSO& reward) {
  const auto* bundle = reward.As<RewardBundleSO>();
  // all_of is true for an empty list, so emptiness has to be ruled out first. A power-up outside a
  // bundle is refused too.
  return bundle && !bundle->rewards.empty() &&
         std::ranges::all_of(bundle->rewards, [](const RewardPtr& child) {
           return child->As<RewardPowerUpSO>() != nullptr;
         });
}

CityCompletionReward ReadCompletion(const JsonReader& list) {
  CityCompletionReward completion;
  for (const JsonReader& entry : list.Items()) {
    entry.AllowOnly({"reward", "count"});
    completion.rewards.push_back(
        {RewardLibrary::Get().Read(entry["reward"]), entry["count"].Int(1, 1000)});
  }
  if (completion.rewards.empty()) list.Fail("must hold a reward");
  const bool holdsPack = std::ranges::any_of(
      completion.rewards, [](const auto& entry) { return HoldsPack(*entry.reward); });
  // Pack() wants one entry with count 1 and amount 1, so a pack with count 2, a pack beside coins
  // and a pack inside a bundle all fail here.
  if (holdsPack && !completion.Pack()) list.Fail("must hold only its card pack, once");
  return completion;
}

// Calls `read` in city order, from the first city to the last; the check of the early buildings
// counts its calls and relies on that.
template <class T, class Read>
std::array<T, CityRewards::Cities> ReadEachCity(const JsonReader& list, Read read) {
  const std::vector<JsonReader> items = list.Items();
  if (items.size() != CityRewards::Cities) list.Fail("must have one entry for each city");
  std::array<T, CityRewards::Cities> cities;
  for (size_t city = 0; city < cities.size(); ++city) cities[city] = read(items[city]);
  return cities;
}

}  // namespace

RewardList CityCompletionReward::Poll() const {
  RewardList result;
  for (const Reward& entry : rewards)
    result.push_back(RewardSO::Multiply(*entry.reward, entry.count));
  return result;
}

const GachaPackSO* CityCompletionReward::Pack() const {
  if (rewards.size() != 1 || rewards.front().count != 1) return nullptr;
  const auto* pack = rewards.front().reward->As<RewardGachaPackSO>();
  return pack && pack->Amount() == 1 ? &pack->Pack() : nullptr;
}

CityRewards CityRewards::Read(const JsonReader& data) {
  CityRewards city;
  city.linearCityCompletionRewards =
      ReadEachCity<CityCompletionReward>(data["linearCityCompletionRewards"], ReadCompletion);
  // front() has an entry here, because ReadEachCity refuses a list of any size but Cities.
  if (!city.linearCityCompletionRewards.front().Pack()) {
    data["linearCityCompletionRewards"].Items().front().Fail(
        "must be a card pack, which gives the first city's cards");
  }

  city.linearBuildingCompletionRewards = ReadEachCity<const GachaPackSO*>(
      data["linearBuildingCompletionRewards"], [](const JsonReader& kind) {
        return kind.OneOf<const GachaPackSO*>({{"common", &GachaPackSO::Common},
                                               {"rare", &GachaPackSO::Rare},
                                               {"epic", &GachaPackSO::Epic}});
      });

  const std::vector<JsonReader> rewards = data["rewards"].Items();
  if (rewards.size() != city.rewards.size()) data["rewards"].Fail("must have three rewards");
  for (size_t index = 0; index < rewards.size(); ++index) {
    city.rewards[index] = RewardLibrary::Get().Read(rewards[index]);
    if (HoldsPack(*city.rewards[index])) rewards[index].Fail("must not hold a card pack");
  }

  size_t cityIndex = 0;
  city.earlyBuildingCompletionRewards = ReadEachCity<RewardPtr>(
      data["earlyBuildingCompletionRewards"], [&cityIndex](const JsonReader& item) {
        RewardPtr reward = RewardLibrary::Get().Read(item);
        // The counter goes up inside the condition: the first city tests 0 and must hold
        // power-ups, and by the time the message is chosen the counter is already 1 for that city.
        if (cityIndex++ == 0 ? !IsPowerUps(*reward) : !IsSinglePack(*reward)) {
          item.Fail(cityIndex == 1 ? "must be a list of power-ups" : "must be one card pack");
        }
        return reward;
      });
  city.earlyCityCompletionRewards =
      ReadEachCity<CityCompletionReward>(data["earlyCityCompletionRewards"], ReadCompletion);
  if (!city.earlyCityCompletionRewards.front().Pack()) {
    data["earlyCityCompletionRewards"].Items().front().Fail("must be one card pack");
  }
  city.earlyBuildingCompletionRewardIcon = data["earlyBuildingCompletionRewardIcon"].Text();
  return city;
}

const CityRewards& CityRewards::Get() {
  // The static is filled on the first call, so later changes to the file have no effect during the
  // run.
  static const CityRewards rewards = Read(JsonReader::LoadContent(File));
  return rewards;
}

}  // namespace peel
