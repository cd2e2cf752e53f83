/*
 * Stores each named window as two remote variables, the name followed by "Start" and by "Finish",
 * and compares them with the UTC clock. An event called "Sale" uses "SaleStart" and "SaleFinish".
 * Scheduling and reading must use the same name and suffixes to meet.
 */
#include "shell/hub/remote_events.h"

#include "core/save/remote_vars.h"
#include "engine/base/clock.h"

namespace peel {
namespace {

DateTime DateOf(const std::string& eventName, const char* suffix) {
  if (eventName.empty()) return {};
  return DateTime::FromUnixSeconds(RemoteVars::Get<int64_t>(eventName + suffix));
}

}  // namespace

void RemoteEvents::ScheduleRemoteEvent(const std::string& eventName, int64_t start,
                                       int64_t finish) {
  RemoteVars::Add(eventName + "Start", start);
  RemoteVars::Add(eventName + "Finish", finish);
}

DateTime RemoteEvents::GetRemoteEventStartDate(const std::string& eventName) {
  return DateOf(eventName, "Start");
}

DateTime RemoteEvents::GetRemoteEventExpiredDate(const std::string& eventName) {
  return DateOf(eventName, "Finish");
}

bool RemoteEvents::IsRemoteEventActive(const std::string& eventName) {
  const DateTime now = Clock::Get().UtcNow();
  return GetRemoteEventStartDate(eventName) <= now && now <= GetRemoteEventExpiredDate(eventName);
}

TimeSpan RemoteEvents::GetRemoteEventDuration(const std::string& eventName) {
  // Counts to the finish even before the start: a window opening in one hour and closing in three
  // gives three hours. After the finish the difference is negative and zero is returned.
  return std::max(TimeSpan(), GetRemoteEventExpiredDate(eventName) - Clock::Get().UtcNow());
}

}  // namespace peel
