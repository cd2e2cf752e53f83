#pragma once

#include <string>
#include <vector>

#include "economy/reward_so.h"

namespace peel {

class JsonReader;

/// One prize along the advent calendar's bar: a sock, which has a picture, or the gift box.
struct AdventCheckpoint {
  std::string id;
  float requiredPoint = 0;
  /// Under content/ui; empty for the gift box.
  std::string prize;
  RewardList rewards;
};

/// Reads the "milestones" of the advent's data. They are the three socks and then the gift box,
/// in that order and under the ids that the save keeps, reached at rising counts of ornaments. A
/// list of rewards may be empty; a card pack is refused, since nothing here would open it.
std::vector<AdventCheckpoint> ReadAdventCheckpoints(const JsonReader& list);

}  // namespace peel
