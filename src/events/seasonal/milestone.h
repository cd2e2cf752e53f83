#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace peel {

class SaveKey;

/// Which milestones of an event's book were reached and which were claimed, filed under the
/// event's word and the book's year ("summer_2026"). Nothing is ever reset.
class Milestone : public Component {
 public:
  static constexpr std::string_view PrefsMilestone = "milestone_";
  static constexpr std::string_view PrefsMilestoneClaimedSuffix = "_claimed";

  explicit Milestone(std::vector<int> targetPoints = {}, std::string id = {})
      : id(std::move(id)), targetPoints(std::move(targetPoints)) {}

  const std::string& Id() const { return id; }
  void ChangeMileStoneId(std::string newId) { id = std::move(newId); }

  /// The placed stickers that reach each milestone, from the first.
  const std::vector<int>& TargetPoints() const { return targetPoints; }
  void SetTargetPoints(std::vector<int> points) { targetPoints = std::move(points); }

  bool HasReached(int index) const;
  void SetReached(int index) const;
  bool IsClaimed(int index) const;
  void SetClaimed(int index) const;

  /// The first milestone not yet reached; -1 once all are.
  int GetCurrentMilestoneIndex() const;

 private:
  SaveKey ReachedKey(int index) const;
  SaveKey ClaimedKey(int index) const;

  std::string id;
  std::vector<int> targetPoints;
};

}  // namespace peel
