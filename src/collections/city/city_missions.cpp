/*
 * Turns building and city progress into analytics missions. Nothing is kept here between calls:
 * money figures are read from UserData when an event is sent, so they depend on the moment at
 * which the caller reports. Building events share one mission shape and carry economy data, while
 * city events carry none.
 */
#include "collections/city/city_missions.h"

#include "core/player/user_data.h"
#include "platform/orvo_analytics.h"

namespace peel::CityMissions {
namespace {

constexpr std::string_view BuildingMission = "building";
constexpr std::string_view CityMission = "city";

// Analytics takes 32-bit balances; a larger one is reported as the largest. The balance itself
// is never narrowed.
EventData EconomyData(bool isUsedNarrow) {
  EventData economy;
  // Only a completed building reports the used money in 32 bits; its start and its steps send 64.
  if (isUsedNarrow) {
    economy.Set("meta_currency_used", UserData::UsedMoney().ToInt());
  } else {
    economy.Set("meta_currency_used", UserData::UsedMoney().ToLong());
  }
  // A balance of 3,000,000,000 is thus sent as 2,147,483,647.
  economy.Set("meta_currency_balance", UserData::Money().ToInt());
  return EventData{{"economy_data", economy}};
}

MissionReport Building(std::string_view sprite) {
  // The sprite name alone tells building missions apart, so the start, steps and completion of one
  // mission must be given the same name.
  return {.missionType = std::string(BuildingMission),
          .missionName = std::string(sprite),
          .missionID = "1"};
}

}  // namespace

void BuildingStarted(std::string_view sprite) {
  MissionReport mission = Building(sprite);
  mission.additionalData = EconomyData(false);
  OrvoAnalytics::MissionStarted(mission);
}

void BuildingStep(std::string_view sprite, int score) {
  MissionReport mission = Building(sprite);
  mission.userScore = score;
  mission.additionalData = EconomyData(false);
  OrvoAnalytics::MissionStep(mission);
}

void BuildingCompleted(std::string_view sprite, int score) {
  MissionReport mission = Building(sprite);
  mission.userScore = score;
  mission.additionalData = EconomyData(true);
  OrvoAnalytics::MissionCompleted(mission);
}

void MaxUpgradeEconomy(std::string_view purchaseName) {
  // Braced initializers run in the order written: the consumed money is read before the products.
  // Check both calls for side effects before changing this order.
  OrvoAnalytics::EconomyEvent({.purchaseName = std::string(purchaseName),
                               .spentProducts = UserData::GetAccumulatedConsumedMoneyWithoutFlush(),
                               .receivedProducts = UserData::GetAccumulatedProducts(true),
                               .purchaseLocation = "max_upgrade"});
}

void CityStarted(std::string_view title) {
  OrvoAnalytics::MissionStarted({.missionType = std::string(CityMission),
                                 .missionName = std::string(title),
                                 .missionID = "1"});
}

void CityCompleted(std::string_view title) {
  // The score is fixed at 1, and the reward is whatever UserData has accumulated under
  // "building_reward" by now, so the city's payments must be recorded before this call to be
  // included.
  OrvoAnalytics::MissionCompleted({.missionType = std::string(CityMission),
                                   .missionName = std::string(title),
                                   .missionID = "1",
                                   .userScore = 1,
                                   .reward = UserData::GetAccumulatedRewards("building_reward")});
}

}  // namespace peel::CityMissions
