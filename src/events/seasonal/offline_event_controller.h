#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"

namespace peel {

class EventController;
class JsonReader;

/// The monthly rotation of past events, for players whom live-ops offers none: each calendar month
/// names one event, which runs for 14 days from the moment the month is first seen. Its rows are
/// content/events/offline_rotation.json.
class OfflineEventController : public SceneSingleton<OfflineEventController> {
 public:
  static constexpr std::string_view PrefsActiveOfflineEventType = "active_offline_event_type";
  static constexpr std::string_view PrefsActiveOfflineEventStartDateTimeStamp =
      "active_offline_event_start_date_timestamp";
  static constexpr std::string_view PrefsActiveOfflineEventMonth = "active_offline_event_month";
  static constexpr std::string_view PrefsActiveOfflineEventYear = "active_offline_event_year";

  /// Raised when the rotation has switched an event on, finds its month still running, or has
  /// ended its event's days.
  static inline Signal<> OnOfflineEventUpdated;

  /// One month of the table. Normal, or any type that is not a seasonal event, runs nothing.
  struct OfflineEventData {
    int month = 0;  ///< January is 0.
    LevelEventType levelEventType = LevelEventType::Normal;
  };

  /// Refuses a table that is not twelve months in calendar order.
  explicit OfflineEventController(const JsonReader& data);

  /// The linear first-time flow, the permanent no-ads offer as it was at start, and premium books
  /// are all on. It is asked anew at every use.
  static bool IsEnabled();
  static DateTime ServerDate();

  int EventDurationInDays() const { return eventDurationInDays; }
  int AddedDurationInDays() const { return eventDurationInDays - 1; }
  const std::vector<OfflineEventData>& OfflineEventsData() const { return offlineEventsData; }

  /// The saved rotation: the month's type, when it began (Unix seconds), and its month (1 to 12)
  /// and year.
  static LevelEventType ActiveOfflineEventType();
  static void SetActiveOfflineEventType(LevelEventType type);
  static int64_t ActiveOfflineEventStartDateTimeStamp();
  static void SetActiveOfflineEventStartDateTimeStamp(int64_t unixSeconds);
  static int ActiveOfflineEventMonth();
  static void SetActiveOfflineEventMonth(int month);
  static int ActiveOfflineEventYear();
  static void SetActiveOfflineEventYear(int year);

  /// Once live-ops has set up every seasonal event: applies the saved rotation, and (re)starts the
  /// routine that moves it on.
  void Initialize();
  /// Whether some month of the table runs it.
  bool IsIncludedInOfflineEvent(LevelEventType type) const;

 private:
  void InitializeOfflineEvent();
  void ChangeOfflineEventToCurrentMonth();
  void HandleActiveOfflineEvent();
  void TurnOffCurrentActiveOfflineEvent();
  Routine UpdateRoutine();

  std::vector<OfflineEventData> offlineEventsData;
  int eventDurationInDays = 14;
  bool hasInitializedOfflineEvent = false;
  RoutineHandle updateRoutine;
};

}  // namespace peel
