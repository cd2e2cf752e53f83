#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/ambient.h"
#include "engine/base/date_time.h"

namespace peel {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;
};

struct LocalNotification {
  std::string title;
  std::string text;
  /// In the device's local time.
  DateTime fireTime;
  std::string smallIcon;
  std::string largeIcon;
  /// Handed back when the notification opens the app.
  std::string intentData;
  std::optional<int> badgeNumber;
};

/// Notifications that the device itself shows at a planned time.
class Notifications : public Ambient<Notifications> {
 public:
  virtual ~Notifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  virtual void Send(const LocalNotification& notification, std::string_view channelId) = 0;
  virtual void CancelAllScheduled() = 0;
  virtual void CancelAllDisplayed() = 0;

  /// The intent data of the notification that last opened the app, if one did.
  virtual std::optional<std::string> LastIntentData() const = 0;
};

}  // namespace peel
