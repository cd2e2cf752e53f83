#pragma once

#include <string>
#include <string_view>

namespace peel {

/// What the city tells analytics: a building's purchase, upgrades and top level as the "building"
/// mission, and each city as the "city" mission.
namespace CityMissions {

void BuildingStarted(std::string_view sprite);
void BuildingStep(std::string_view sprite, int score);
void BuildingCompleted(std::string_view sprite, int score);
/// What a finished building paid, against the money that it took.
void MaxUpgradeEconomy(std::string_view purchaseName);
void CityStarted(std::string_view title);
void CityCompleted(std::string_view title);

}  // namespace CityMissions
}  // namespace peel
