/*
 * Reads the price table row by row, and refuses a row or a table of the wrong length through the
 * reader that holds it.
 */
#include "collections/city/upgrade_costs.h"

#include <limits>

#include "engine/base/json_reader.h"

namespace peel {

std::vector<StickerBuildingUpgradeCost> UpgradeCosts::Read(const JsonReader& table) {
  // With a 32-bit int the cap is 429496729, and five such costs sum to 2147483645, which still
  // fits.
  constexpr int HighestCost = std::numeric_limits<int>::max() / Upgrades;
  std::vector<StickerBuildingUpgradeCost> cities;
  for (const JsonReader& row : table.Items()) {
    std::vector<int>& costs = cities.emplace_back().value;
    for (const JsonReader& cost : row.Items()) costs.push_back(cost.Int(1, HighestCost));
    if (costs.size() != Upgrades) row.Fail("must price every upgrade");
  }
  if (cities.size() != Cities) table.Fail("must have one list for each city");
  return cities;
}

}  // namespace peel
