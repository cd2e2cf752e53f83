/*
 * Builds an event from its JSON and answers for its window against the server's clock, which is
 * read again at each question, so no answer is cached. Claim times and launch counts go to
 * SecurePrefs under keys that start with the event's name. CountSession polls IsEventOngoing once
 * a second and files its count under the start year.
 */
#include "events/timed_event.h"

#include "core/levels/level_mode.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/routine/waits.h"
#include "platform/live_ops.h"

namespace peel {
namespace {

DateTime ReadDay(const JsonReader& day) {
  const std::vector<JsonReader> parts = day.Items();
  if (parts.size() != 3) day.Fail("must be [year, month, day]");
  // EndDate adds a day to lastDay, and stopping at 9998 keeps that sum within four-digit years.
  const int year = parts[0].Int(1970, 9998);
  const int month = parts[1].Int(1, 12);
  // Year and month are checked first, since they set the day's limit: [2023, 2, 29] fails against
  // 28.
  return DateTime::FromDate(year, month, parts[2].Int(1, DateTime::DaysInMonth(year, month)));
}

SaveKey SessionKey(const TimedEvent& event) {
  return SaveKey(event.EventName(), "_session_since_event_start_", event.StartDate().Year());
}

}  // namespace

TimedEvent::TimedEvent(std::string eventName, const JsonReader& data)
    : firstDay(ReadDay(data["firstDay"])),
      lastDay(ReadDay(data["lastDay"])),
      eventName(std::move(eventName)),
      levelNumber(data["level"].Int(1, INT32_MAX)) {
  if (lastDay < firstDay) data["lastDay"].Fail("must not be before firstDay");
}

DateTime TimedEvent::ServerDate() { return DateTime::FromUnixSeconds(LiveOps::Get().ServerTime()); }

DateTime TimedEvent::ConvertToDateTime(int64_t timeStamp) {
  // Saturates so that a huge time stamp ends at the limit instead of wrapping round to another
  // date.
  return DateTime::FromTicks(SaturatingMultiply(timeStamp, TimeSpan::TicksPerSecond));
}

int64_t TimedEvent::SecondsUntil(DateTime time) {
  return std::max<int64_t>(0, (time - ServerDate()).WholeSeconds());
}

bool TimedEvent::IsEventOngoing() const {
  if (!isEventEnabled) return false;
  const DateTime now = ServerDate();
  return StartDate() <= now && now <= EndDate();
}

const LevelMetadata& TimedEvent::Metadata() const {
  const LevelMetadata* metadata = LevelMode::Custom.LoadMetadata(levelNumber);
  if (!metadata) throw DataError("The " + eventName + " event has no book");
  return *metadata;
}

void TimedEvent::SaveClaimedDate() const {
  const SaveKey key = PrefsClaimedTimestamp();
  // A server time of 400 after a saved 500 leaves 500 in place.
  SecurePrefs::SetLong(key, std::max(SecurePrefs::GetLong(key), ServerTimeStamp()));
}

int64_t TimedEvent::SessionSinceEventStart() const {
  return SecurePrefs::GetLong(SessionKey(*this));
}

Routine TimedEvent::CountSession() const {
  while (!IsEventOngoing()) co_await WaitSeconds(1);
  SecurePrefs::AddLong(SessionKey(*this), 1);
}

}  // namespace peel
