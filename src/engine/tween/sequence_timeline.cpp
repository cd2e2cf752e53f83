/*
 * Runs child timelines on one eased clock, each offset by its start. Add keeps the entries sorted
 * by start and the duration long enough to hold them, and the loops that play, show and rewind
 * depend on that order.
 */
#include "engine/tween/sequence_timeline.h"

#include <algorithm>
#include <stdexcept>

namespace peel {

void SequenceTimeline::Insert(double at, std::shared_ptr<Timeline> child) {
  if (child->nested || child.get() == this) {
    throw std::logic_error("A tween can be part of one other sequence only.");
  }
  Add({at, std::move(child), false});
}

void SequenceTimeline::InsertCallback(double at, std::function<void()> callback) {
  // A callback is an empty sequence whose completion does the work, so it is sorted and played
  // like a tween.
  auto instant = MakeRecycled<SequenceTimeline>(Target());
  instant->settings.onComplete = ShareCallback(std::move(callback));
  Add({at, std::move(instant), true});
}

void SequenceTimeline::AppendInterval(double seconds) {
  lastStart = duration;
  if (seconds > 0) duration += seconds;
}

void SequenceTimeline::Add(Entry entry) {
  // NaN fails the comparison, so it becomes 0 as negative starts do.
  lastStart = entry.at = entry.at > 0 ? entry.at : 0;
  entry.child->nested = true;
  duration = std::max(duration, entry.at + entry.child->TotalDuration());
  // Entries with equal starts stay in the order they were added.
  const auto later = std::upper_bound(entries.begin(), entries.end(), entry.at,
                                      [](double at, const Entry& other) { return at < other.at; });
  entries.insert(later, std::move(entry));
}

double SequenceTimeline::Eased(double time) const {
  // Also keeps an empty sequence from dividing by zero, and ends exactly at the duration whatever
  // the easing returns.
  if (time >= duration) return duration;
  return duration * settings.easing(static_cast<float>(time / duration));
}

// These loops go by index because a callback or a setter may add entries.
void SequenceTimeline::PlayLoop(double time, bool skipping) {
  const double now = Eased(time);
  const Interruption interruption(*this);
  for (std::size_t i = 0; i < entries.size() && !interruption.Happened(); ++i) {
    const Entry& entry = entries[i];
    if (entry.child->paused || (skipping && entry.isCallback)) continue;
    entry.child->PlayTo(now - entry.at, skipping);
  }
}

// Going back, the earliest tween of a property must be the last to write it.
void SequenceTimeline::ShowLoop(double time) {
  const double now = Eased(time);
  for (std::size_t i = entries.size(); i-- > 0;) {
    if (now < entries[i].at) entries[i].child->ScrubTo(0);
  }
  // Forward, so that the later of two begun tweens wins. With starts 0, 1 and 3 and now = 2, the
  // last is first set to 0, then the others to 2 and 1.
  for (std::size_t i = 0; i < entries.size() && entries[i].at <= now; ++i) {
    entries[i].child->ScrubTo(now - entries[i].at);
  }
}

void SequenceTimeline::RewindLoop() {
  for (std::size_t i = entries.size(); i-- > 0;) {
    entries[i].child->paused = false;
    entries[i].child->Rewind();
  }
}

}  // namespace peel
