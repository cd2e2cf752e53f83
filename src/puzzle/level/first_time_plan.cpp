/*
 * Looks a level up in the count table and then in the reveal table, and adds up reveal steps into
 * a distance. A level found in the first table never reaches the second.
 */
#include "puzzle/level/first_time_plan.h"

#include "engine/base/math.h"

namespace peel {

FirstTimePlan FirstTimePlan::For(int level, const CountTable& counts, const RevealTable& reveals) {
  const int nextLevel = SaturatingAdd(level, 1);
  if (const auto entry = counts.find(level); entry != counts.end()) {
    if (entry->second <= 0) return {.hasFTUE = counts.contains(nextLevel)};
    // The tutorials of these two levels need more than one trayful.
    constexpr int TutorialCount = 4;
    // At level 2 an entry of 3 becomes 4, while an entry of 6 stays 6.
    const int least = level == 2 || level == 4 ? TutorialCount : 0;
    return {.hasFTUE = true, .count = std::max(entry->second, least)};
  }
  if (const auto entry = reveals.find(level); entry != reveals.end()) {
    const std::vector<int>& steps = entry->second;
    if (steps.empty() || steps.front() <= 0) return {.hasFTUE = reveals.contains(nextLevel)};
    return {.hasFTUE = true, .revealList = steps};
  }
  return {};
}

int FirstTimePlan::RevealDistance(int step, int stickerCount) const {
  if (step >= std::ssize(revealList)) return stickerCount;
  int distance = 0;
  // The step itself is included: with {3, 4, 5}, step 1 gives 3 + 4 = 7.
  for (int done = 0; done <= step; ++done) {
    distance = SaturatingAdd(distance, revealList[static_cast<size_t>(done)]);
  }
  return distance;
}

}  // namespace peel
