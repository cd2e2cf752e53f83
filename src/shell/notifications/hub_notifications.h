#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "engine/base/json_reader.h"
#include "engine/routine/routines.h"

namespace peel {

/// The hub's share of local notifications: sending them, and reporting the one that opened the app.
class HubNotifications {
 public:
  static constexpr int NoBadge = -1;

  /// Plans a notification for a local time; nothing when notifications are switched off.
  void ScheduleNotification(DateTime trigger, std::string title, std::string text,
                            std::string smallIcon = "icon_0", std::string largeIcon = "icon_1",
                            int badgeNumber = NoBadge) const;

 protected:
  explicit HubNotifications(const JsonReader& hub);

  void RegisterNotificationChannel() const;
  void CancelScheduledNotifications() const;
  /// Does nothing while an earlier check is running.
  void CheckOpenedFromNotification();

 private:
  Routine CheckRoutine();
  void ReportOpened() const;

  bool enablePushNotification;
  std::string notificationEventToken;
  RoutineHandle check;
};

}  // namespace peel
