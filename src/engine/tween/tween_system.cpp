/*
 * Advances the listed timelines by game or real time, then sweeps out those that have died or
 * moved into a sequence. The lookups apply the same test as the sweep, so such a timeline is no
 * longer found even while it is still in the list.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <functional>

#include "engine/base/faults.h"
#include "engine/tween/timeline.h"

namespace peel {
namespace {

bool RunsByItself(const std::shared_ptr<Timeline>& timeline) {
  return !timeline->nested && timeline->IsAlive();
}

}  // namespace

void TweenSystem::Update(float gameSeconds, float realSeconds) {
  // Tweens that callbacks start now wait for the next frame.
  const std::size_t count = timelines.size();
  for (std::size_t i = 0; i < count; ++i) {
    // Refers to the timeline itself, not to its slot, so it stays valid when a callback adds
    // tweens and the list moves.
    Timeline& timeline = *timelines[i];
    if (timeline.nested || !timeline.IsPlaying()) continue;
    const float seconds = timeline.settings.unscaled ? realSeconds : gameSeconds;
    try {
      timeline.Advance(seconds);
    } catch (...) {
      // Killed so that it does not throw again next frame; the tweens after it still get their
      // turn.
      timeline.Kill();
      Faults::ReportCurrent("a tween");
    }
  }
  // Done after the loop to keep the indices steady. Paused timelines and finished reusable ones
  // are still alive, so they stay.
  std::erase_if(timelines, std::not_fn(RunsByItself));
}

std::vector<std::shared_ptr<Timeline>> TweenSystem::Of(Ref<Object> target) const {
  std::vector<std::shared_ptr<Timeline>> found;
  for (const auto& timeline : timelines) {
    if (timeline->Target() == target && RunsByItself(timeline)) found.push_back(timeline);
  }
  return found;
}

void TweenSystem::ForEachOf(
    Ref<Object> target, const std::function<void(const std::shared_ptr<Timeline>&)>& action) const {
  // By index and by copy: the action may start tweens, which can move the list.
  const std::size_t count = timelines.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::shared_ptr<Timeline> timeline = timelines[i];
    if (timeline->Target() == target && RunsByItself(timeline)) action(timeline);
  }
}

int TweenSystem::Count() const {
  return static_cast<int>(std::count_if(timelines.begin(), timelines.end(), RunsByItself));
}

}  // namespace peel
