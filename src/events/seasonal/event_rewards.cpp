/*
 * Reads an event's ten milestone rewards and their percentages from JSON, and swaps the fourth and
 * tenth in place. The constructor keeps the defaults and the replacements beside the two live
 * lists, so swapping and reverting can be repeated in either order. Percentages become sticker
 * counts only when TargetPointsOf is given a book's size.
 */
#include "events/seasonal/event_rewards.h"

#include "economy/reward_library.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

constexpr size_t Fourth = 3;
constexpr size_t Tenth = 9;

}  // namespace

EventRewards::EventRewards(const JsonReader& milestones) {
  const RewardLibrary& library = RewardLibrary::Get();
  for (const JsonReader& step : milestones["steps"].Items()) {
    const int previous = targetPercents.empty() ? 0 : targetPercents.back();
    // A percentage must exceed the one before it, so after 10 the next may be 11 to 100.
    targetPercents.push_back(step["percent"].Int(previous + 1, 100));
    rewards.push_back(library.Read(step["reward"]));
    rewardsLinearFtue.push_back(RewardSO::Multiply(*rewards.back(), 1));
  }
  if (rewards.size() != MilestoneCount) milestones["steps"].Fail("must have ten entries");
  // The last reward is the win's, so it needs the whole book.
  if (targetPercents.back() != 100)
    milestones["steps"].Items().back()["percent"].Fail("must be 100");

  defaultReward4 = rewards[Fourth];
  defaultReward10 = rewards[Tenth];
  reward4Replacement = library.Read(milestones["reward4Replacement"]);
  reward10Replacement = library.Read(milestones["reward10Replacement"]);
  reward10ReplacementLinearFtue = library.Read(milestones["reward10ReplacementLinearFtue"]);
}

void EventRewards::ChangeTemporaryNoAdsRewards() {
  rewards[Fourth] = rewardsLinearFtue[Fourth] = reward4Replacement;
  rewards[Tenth] = reward10Replacement;
  rewardsLinearFtue[Tenth] = reward10ReplacementLinearFtue;
}

void EventRewards::RevertTemporaryNoAdsRewards() {
  rewards[Fourth] = rewardsLinearFtue[Fourth] = defaultReward4;
  rewards[Tenth] = rewardsLinearFtue[Tenth] = defaultReward10;
}

std::vector<int> EventRewards::TargetPointsOf(int stickerCount) const {
  std::vector<int> points;
  for (const int64_t percent : targetPercents) {
    // Rounds up in 64 bits, so a milestone does not come early: 10% of 253 stickers is (2530 + 99)
    // / 100 = 26, not 25.
    points.push_back(SaturateToInt((stickerCount * percent + 99) / 100));
  }
  return points;
}

}  // namespace peel
