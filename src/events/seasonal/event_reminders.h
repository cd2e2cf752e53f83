#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace peel {

class EventController;
class JsonReader;

/// The notifications that an event adds whenever the player leaves: one for its start, and one a
/// few days before its end.
class EventReminders {
 public:
  static constexpr int EventEndNotifBeforeEventEnd = 3;

  /// Without `texts` there are no reminders.
  EventReminders(const EventController& event, const JsonReader& texts);

  /// Turns on the reminders that still lie ahead. One that is on already stays as it is.
  void Attach();
  void Detach();

 private:
  struct Reminder {
    std::vector<std::string> texts;
    Connection connection = Connection::None;

    void Schedule(DateTime time) const;
  };

  DateTime EndReminderTime() const;

  const EventController& event;
  Reminder start;
  Reminder end;
};

}  // namespace peel
