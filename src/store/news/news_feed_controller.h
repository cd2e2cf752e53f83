#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/routine/routines.h"

namespace peel {

struct NewsFeedData;

/// Keeps the menu's news cards in step with the live-ops service: a card exists exactly while the
/// service reports its item's condition as passed. Its subscriptions end with it.
class NewsFeedController : public SceneSingleton<NewsFeedController> {
 public:
  void SubscribeConditions();
  /// Drops every card and follows every item afresh, as after a profile restart.
  void RefreshCondition();

  void ConditionPassed(const NewsFeedData& item);
  void ConditionFailed(const NewsFeedData& item);

 protected:
  void OnStart() override;

 private:
  Routine WaitForLiveOps();
};

}  // namespace peel
