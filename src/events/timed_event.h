#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/save/save_key.h"
#include "engine/base/date_time.h"
#include "engine/routine/task.h"

namespace peel {

class JsonReader;
struct LevelMetadata;

/// What the advent calendar and the seasonal events share: a book, a switch, and a window of whole
/// days on the server's clock that includes both its ends.
class TimedEvent {
 public:
  static DateTime ServerDate();
  /// Event time stamps count seconds from the year 1, not from 1970; saves hold them so.
  static int64_t ServerTimeStamp() { return ServerDate().WholeSeconds(); }
  static DateTime ConvertToDateTime(int64_t timeStamp);

  /// The word that starts each of its save keys: "summer".
  const std::string& EventName() const { return eventName; }
  /// Its book's number among the Custom levels.
  int LevelNumber() const { return levelNumber; }
  /// Never saved: each run decides anew.
  bool IsEnabled() const { return isEventEnabled; }

  /// The first and the last second of the window. A window of whole days ends with its last day,
  /// unless it was given a last second of its own.
  DateTime StartDate() const { return firstDay; }
  DateTime EndDate() const { return lastSecond.value_or(lastDay.AddDays(1).AddSeconds(-1)); }
  /// The year that its progress is filed under.
  std::string StartDateYear() const { return std::to_string(firstDay.Year()); }

  bool IsEventIncoming() const { return isEventEnabled && ServerDate() < StartDate(); }
  bool IsEventOngoing() const;
  /// Whether enabled or not.
  bool IsEventEnded() const { return ServerDate() > EndDate(); }
  /// Compares only the day of the month, so ask it of an ongoing event.
  bool IsOneDayBeforeEventEnd() const { return ServerDate().Day() == lastDay.Day(); }

  /// 0 unless it is incoming.
  int64_t GetIncomingSeconds() const { return isEventEnabled ? SecondsUntil(StartDate()) : 0; }
  /// 0 once it has ended.
  int64_t GetEndsInSeconds() const { return SecondsUntil(EndDate()); }

  /// Notes a claim made now. The noted time never goes back.
  void SaveClaimedDate() const;
  /// How many launches have seen this year's event running.
  int64_t SessionSinceEventStart() const;

 protected:
  /// Reads "level", "firstDay" and "lastDay".
  TimedEvent(std::string eventName, const JsonReader& data);

  /// Never below 0.
  static int64_t SecondsUntil(DateTime time);

  /// Throws when the content lacks the book.
  const LevelMetadata& Metadata() const;
  SaveKey PrefsClaimedTimestamp() const { return SaveKey(eventName, "_claimed_ts"); }
  /// Counts this launch as soon as the event is ongoing.
  Routine CountSession() const;

  bool isEventEnabled = false;
  DateTime firstDay;
  DateTime lastDay;
  /// Set for a window that ends inside its last day, as the offline rotation's do.
  std::optional<DateTime> lastSecond;

 private:
  std::string eventName;
  int levelNumber;
};

}  // namespace peel
