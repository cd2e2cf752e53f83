#pragma once

#include <string>
#include <vector>

namespace peel {

/// The keys under which the names of countries ("country_IE") and of the states of the United
/// States ("region_NY") are translated.
class LeaderboardCountriesRegions {
 public:
  LeaderboardCountriesRegions();

  const std::vector<std::string>& Keys() const { return keys; }

 private:
  std::vector<std::string> keys;
};

}  // namespace peel
