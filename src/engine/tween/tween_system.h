#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/ref.h"

namespace peel {

class Timeline;

/// Owns every running tween and sequence, and advances them once per frame in the order they were
/// made.
class TweenSystem : public Ambient<TweenSystem> {
 public:
  void Add(std::shared_ptr<Timeline> timeline) { timelines.push_back(std::move(timeline)); }

  /// A tween whose callback throws is reported and killed.
  void Update(float gameSeconds, float realSeconds);

  /// The living tweens and sequences of `target`, leaving out those inside a sequence.
  std::vector<std::shared_ptr<Timeline>> Of(Ref<Object> target) const;
  /// Calls `action` with each of those, without gathering them; tweens it starts are left out.
  void ForEachOf(Ref<Object> target,
                 const std::function<void(const std::shared_ptr<Timeline>&)>& action) const;
  /// How many tweens and sequences are alive, leaving out those inside a sequence.
  int Count() const;

 private:
  std::vector<std::shared_ptr<Timeline>> timelines;
};

}  // namespace peel
