#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/recycled.h"
#include "engine/tween/timeline.h"

namespace peel {

/// The timeline of a sequence: other timelines and callbacks, each at its moment.
class SequenceTimeline final : public Timeline {
 public:
  explicit SequenceTimeline(Ref<Object> owner) : Timeline(owner, 0, Ease::Linear) {}

  double Duration() const { return duration; }
  /// When the entry added last starts.
  double LastStart() const { return lastStart; }

  void Insert(double at, std::shared_ptr<Timeline> child);
  void InsertCallback(double at, std::function<void()> callback);
  void AppendInterval(double seconds);

 private:
  struct Entry {
    double at;
    std::shared_ptr<Timeline> child;
    bool isCallback;
  };

  void Add(Entry entry);
  double Eased(double time) const;
  void PlayLoop(double time, bool skipping) override;
  void ShowLoop(double time) override;
  void RewindLoop() override;

  /// By time; entries of one moment in the order they were added.
  std::vector<Entry, RecycledAllocator<Entry>> entries;
  double lastStart = 0;
};

}  // namespace peel
