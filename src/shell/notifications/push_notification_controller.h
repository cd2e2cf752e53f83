#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/date_time.h"
#include "engine/base/json_reader.h"
#include "engine/base/signal.h"

namespace peel {

/// Plans a week of reminders whenever the player leaves, worded for the event running at the time.
class PushNotificationController : public SceneSingleton<PushNotificationController> {
 public:
  /// The moment that the reminders are counted from.
  enum class ScheduleTiming { OnLaunch = 0, OnClose = 1 };
  using Pool = std::vector<std::string>;

  explicit PushNotificationController(const JsonReader& notifications);

  /// The texts in force at that time.
  const Pool& GetScheduledEventNotifications(DateTime time) const;
  /// Empty for an empty pool.
  static std::string GetRandomNotification(const Pool& pool);

  /// Raised after the reminders are planned, for features to add their own.
  Signal<> onScheduleCustomNotification;

 protected:
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  ScheduleTiming scheduleTiming;
  int intervalInHours;
  Pool regularNotifications;
  std::map<LevelEventType, Pool> eventNotifications;
  DateTime launchTime;
};

}  // namespace peel
