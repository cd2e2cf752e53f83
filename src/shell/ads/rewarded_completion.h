#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/base/object.h"
#include "platform/analytics_records.h"

namespace peel {

/// Pays the reward for a watched video and answers what it paid, for analytics. Like a Callback it
/// ends with its owner: `{this, [this] { ...; return reward; }}`.
class RewardedCompletion {
 public:
  using Function = std::function<std::optional<AnalyticsReward>()>;

  RewardedCompletion() = default;
  RewardedCompletion(const Object* owner, Function function)
      : owner(owner->Id()), function(std::move(function)) {}

  /// Nothing when it is empty or its owner is gone.
  std::optional<AnalyticsReward> operator()() const {
    if (!function || !owner->IsAlive()) return std::nullopt;
    const Function running = function;
    return running();
  }

 private:
  std::optional<ObjectId> owner;
  Function function;
};

}  // namespace peel
