/*
 * Decides which news items have a card in the menu's panel. Once the live-ops manager is ready, it
 * subscribes to the condition of each followed item, and the answers go through ConditionPassed or
 * ConditionFailed to NewsFeedUIController, which owns the cards. RefreshCondition empties the
 * panel and goes through the same subscription again.
 */
#include "store/news/news_feed_controller.h"

#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "platform/live_ops.h"
#include "store/live_ops/balancy_manager.h"
#include "store/news/news_feed_actions.h"
#include "store/news/news_feed_ui_controller.h"

namespace peel {
namespace {

/// The items of a seasonal event wait for that event to be on.
bool IsFollowed(const NewsFeedData& item) {
  const std::optional<LevelEventType> gate = EventGatingNewsItem(item.id);
  if (!gate) return true;
  // An event without a controller counts as off, so its items are skipped.
  const Ref<EventController> event = EventControllerHelper::Instance()->GetController(*gate);
  return event && event->IsEnabled();
}

}  // namespace

void NewsFeedController::OnStart() { StartRoutine(WaitForLiveOps()); }

Routine NewsFeedController::WaitForLiveOps() {
  co_await WaitUntil([] { return BalancyManager::Instance()->HasInitialized(); });
  co_await NextFrame();
  SubscribeConditions();
}

void NewsFeedController::SubscribeConditions() {
  for (const NewsFeedData& item : LiveOps::Get().NewsItems()) {
    // The gate is read only at this moment. An item skipped here gets no subscription, so enabling
    // its event later has no effect until this method runs again.
    if (!IsFollowed(item)) continue;
    // The service keeps its items in place, so the reference outlives the subscription.
    LiveOps::Get().SubscribeCondition(item, {this, [this, &item](bool holds) {
                                               if (holds) {
                                                 ConditionPassed(item);
                                               } else {
                                                 ConditionFailed(item);
                                               }
                                             }});
  }
}

void NewsFeedController::RefreshCondition() {
  NewsFeedUIController::Instance()->RemoveAllNewsFeedUIs();
  // This covers items that IsFollowed would now reject, since an event may have been switched off
  // after its item was subscribed.
  for (const NewsFeedData& item : LiveOps::Get().NewsItems()) {
    LiveOps::Get().UnsubscribeCondition(item);
  }
  SubscribeConditions();
}

void NewsFeedController::ConditionPassed(const NewsFeedData& item) {
  NewsFeedUIController::Instance()->AddNewsFeedUI(item);
}

void NewsFeedController::ConditionFailed(const NewsFeedData& item) {
  NewsFeedUIController::Instance()->RemoveNewsFeedUI(item);
}

}  // namespace peel
