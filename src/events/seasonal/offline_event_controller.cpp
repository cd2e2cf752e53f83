#include "events/seasonal/offline_event_controller.h"

#include <array>
#include <string>

#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/routine/waits.h"
#include "events/event_controller_helper.h"
#include "events/event_type.h"
#include "events/seasonal/event_controller.h"
#include "events/timed_event.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/permanent_no_ads_controller.h"

namespace peel {
namespace {

constexpr int MonthsInYear = 12;
constexpr std::array<std::string_view, MonthsInYear> MonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

LevelEventType ReadRotationType(const JsonReader& name) {
  return name.Text() == "Normal" ? LevelEventType::Normal : ReadEventType(name);
}

std::vector<OfflineEventController::OfflineEventData> ReadMonths(const JsonReader& months) {
  const std::vector<JsonReader> rows = months.Items();
  if (rows.size() != MonthsInYear) months.Fail("must have twelve months, January to December");
  std::vector<OfflineEventController::OfflineEventData> table;
  for (size_t i = 0; i < rows.size(); ++i) {
    rows[i].AllowOnly({"month", "event"});
    if (rows[i]["month"].Text() != MonthNames[i]) {
      rows[i]["month"].Fail("must be " + std::string(MonthNames[i]));
    }
    table.push_back({static_cast<int>(i), ReadRotationType(rows[i]["event"])});
  }
  return table;
}

/// Empty for a type that is not a seasonal event.
Ref<EventController> ControllerOf(LevelEventType type) {
  return EventControllerHelper::Instance()->GetController(type);
}

DateTime SavedStart() {
  return DateTime::FromUnixSeconds(OfflineEventController::ActiveOfflineEventStartDateTimeStamp());
}

bool IsSavedMonth(DateTime date) {
  return date.Month() == OfflineEventController::ActiveOfflineEventMonth() &&
         date.Year() == OfflineEventController::ActiveOfflineEventYear();
}

/// 23:59:59 of the last day of `date`'s month.
DateTime EndOfMonth(DateTime date) {
  const int days = DateTime::DaysInMonth(date.Year(), date.Month());
  return DateTime::FromDate(date.Year(), date.Month(), days).AddDays(1).AddSeconds(-1);
}

}  // namespace

OfflineEventController::OfflineEventController(const JsonReader& data)
    : offlineEventsData(ReadMonths(data["months"])),
      eventDurationInDays(data["eventDurationInDays"].Int(1, 365)) {
  data.AllowOnly({"eventDurationInDays", "months"});
}

bool OfflineEventController::IsEnabled() {
  return FeatureFlags::IsLinearFTUEEnabled() && PermanentNoAdsController::IsOn() &&
         FeatureFlags::IsPremiumEnabled();
}

// The server's clock carries no zone and is read as UTC, so the device's zone moves nothing.
DateTime OfflineEventController::ServerDate() { return TimedEvent::ServerDate(); }

LevelEventType OfflineEventController::ActiveOfflineEventType() {
  return static_cast<LevelEventType>(SecurePrefs::GetInt(PrefsActiveOfflineEventType));
}

void OfflineEventController::SetActiveOfflineEventType(LevelEventType type) {
  SecurePrefs::SetInt(PrefsActiveOfflineEventType, static_cast<int>(type));
}

int64_t OfflineEventController::ActiveOfflineEventStartDateTimeStamp() {
  return SecurePrefs::GetLong(PrefsActiveOfflineEventStartDateTimeStamp);
}

void OfflineEventController::SetActiveOfflineEventStartDateTimeStamp(int64_t unixSeconds) {
  SecurePrefs::SetLong(PrefsActiveOfflineEventStartDateTimeStamp, unixSeconds);
}

int OfflineEventController::ActiveOfflineEventMonth() {
  return SecurePrefs::GetInt(PrefsActiveOfflineEventMonth);
}

void OfflineEventController::SetActiveOfflineEventMonth(int month) {
  SecurePrefs::SetInt(PrefsActiveOfflineEventMonth, month);
}

int OfflineEventController::ActiveOfflineEventYear() {
  return SecurePrefs::GetInt(PrefsActiveOfflineEventYear);
}

void OfflineEventController::SetActiveOfflineEventYear(int year) {
  SecurePrefs::SetInt(PrefsActiveOfflineEventYear, year);
}

void OfflineEventController::Initialize() {
  if (IsEnabled()) InitializeOfflineEvent();
  RestartRoutine(updateRoutine, UpdateRoutine());
}

bool OfflineEventController::IsIncludedInOfflineEvent(LevelEventType type) const {
  for (const OfflineEventData& row : offlineEventsData) {
    if (row.levelEventType == type) return true;
  }
  return false;
}

void OfflineEventController::InitializeOfflineEvent() {
  const bool isSaved =
      ActiveOfflineEventType() != LevelEventType::Normal || ActiveOfflineEventMonth() > 0;
  if (isSaved) {
    HandleActiveOfflineEvent();
  } else {
    ChangeOfflineEventToCurrentMonth();
  }
  hasInitializedOfflineEvent = true;
}

void OfflineEventController::ChangeOfflineEventToCurrentMonth() {
  const DateTime now = ServerDate();
  SetActiveOfflineEventMonth(now.Month());
  SetActiveOfflineEventYear(now.Year());
  const LevelEventType type = offlineEventsData[now.Month() - 1].levelEventType;
  SetActiveOfflineEventType(type);
  SetActiveOfflineEventStartDateTimeStamp(now.UnixSeconds());
  const Ref<EventController> event = ControllerOf(type);
  if (!event) return;
  event->RunAsOfflineEvent(now.UnixSeconds(), now.AddDays(AddedDurationInDays()).UnixSeconds());
  OnOfflineEventUpdated.Raise();
}

void OfflineEventController::HandleActiveOfflineEvent() {
  const DateTime now = ServerDate();
  const DateTime start = SavedStart();
  const Ref<EventController> event = ControllerOf(ActiveOfflineEventType());
  // An event keeps the time of day at which it began; a month without one lasts the month.
  const DateTime end = event ? start.AddDays(AddedDurationInDays()) : EndOfMonth(start);
  if (start <= now && now <= end) {
    if (event) event->RunAsOfflineEvent(start.UnixSeconds(), end.UnixSeconds());
    OnOfflineEventUpdated.Raise();
  } else if (now > end) {
    TurnOffCurrentActiveOfflineEvent();
    if (!IsSavedMonth(now)) ChangeOfflineEventToCurrentMonth();
  }
}

void OfflineEventController::TurnOffCurrentActiveOfflineEvent() {
  // Live-ops may have switched the same event on for a window of its own; that one stays.
  if (const Ref<EventController> event = ControllerOf(ActiveOfflineEventType())) {
    event->EndOfflineEvent();
    // The menu puts away what the event showed, or waits for live-ops' own window.
    OnOfflineEventUpdated.Raise();
  }
}

Routine OfflineEventController::UpdateRoutine() {
  while (true) {
    while (!IsEnabled()) co_await WaitSeconds(1);
    if (!hasInitializedOfflineEvent) InitializeOfflineEvent();
    const DateTime end = SavedStart().AddDays(AddedDurationInDays());
    // The end is the last second of the event, which is over only once it has passed.
    if (ServerDate() <= end) {
      // A month without an event must not hold the next month's back.
      const bool hasEvent = static_cast<bool>(ControllerOf(ActiveOfflineEventType()));
      const DateTime began = ServerDate();
      const auto isSameMonth = [began] {
        const DateTime now = ServerDate();
        return now.Month() == began.Month() && now.Year() == began.Year();
      };
      // Watched every frame: what shows the event goes within a second of its end.
      co_await WaitWhile([&] { return ServerDate() <= end && (hasEvent || isSameMonth()); });
      HandleActiveOfflineEvent();
    } else if (IsSavedMonth(ServerDate())) {
      const int month = ActiveOfflineEventMonth();
      while (ServerDate().Month() == month) co_await WaitSeconds(1);
      HandleActiveOfflineEvent();
    } else {
      HandleActiveOfflineEvent();
      // At the very second of the end the event is still inside its window, and the pass would
      // come round again within the same frame.
      co_await WaitSeconds(1);
    }
  }
}

}  // namespace peel
