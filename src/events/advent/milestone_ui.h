#pragma once

#include <string>
#include <vector>

#include "core/kit/element.h"
#include "economy/reward_so.h"
#include "engine/assets/sprite.h"
#include "engine/base/signal.h"

namespace peel {

/// One prize along the advent's bar of placed ornaments.
// Not yet built: its look, its place on the bar and its data. The bar has none of these yet.
class MilestoneCheckPointUI : public Component {
 public:
  const std::string& ID() const { return id; }
  float RequiredPoint() const { return requiredPoint; }
  /// Null for the gift box.
  SpritePtr SpritePrize() const { return spritePrize; }
  const RewardList& Rewards() const { return rewards; }

  void SetComplete(bool claimed) { isClaimed = claimed; }
  void SetIncomplete() {}

  Signal<> onReached;
  Signal<> onComplete;
  Signal<Ref<MilestoneCheckPointUI>> onClaim;

 private:
  bool isClaimed = false;
  std::string id;
  float requiredPoint = 0;
  SpritePtr spritePrize;
  RewardList rewards;
};

/// The advent's bar of ornaments placed on the tree, with its prizes.
// Not yet built: the bar and its checkpoints. It counts, and has none.
class MilestoneUI : public Component {
 public:
  float TargetPoint() const { return targetPoint; }
  void SetTargetPoint(float value) { targetPoint = value; }
  float CurrentPoint() const { return currentPoint; }
  void SetProgress(float current) { currentPoint = std::clamp(current, 0.0f, targetPoint); }
  void AddProgress(float points) { SetProgress(currentPoint + points); }
  const std::vector<Ref<MilestoneCheckPointUI>>& MilestoneCheckPoints() const {
    return checkPointUIs;
  }

 private:
  float targetPoint = 0;
  float currentPoint = 0;
  std::vector<Ref<MilestoneCheckPointUI>> checkPointUIs;
};

namespace ui {
/// The bar named `name`.
inline Element MilestoneBar(std::string name) {
  return Element(std::move(name)).Size(1, 1).Add<MilestoneUI>();
}
}  // namespace ui

}  // namespace peel
