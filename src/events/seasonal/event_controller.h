#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/scene/component.h"
#include "events/seasonal/event_mission.h"
#include "events/seasonal/event_reminders.h"
#include "events/seasonal/event_rewards.h"
#include "events/timed_event.h"

namespace peel {

/// One seasonal event: a row of content/events/seasonal.json. EventControllerHelper finds it by its
/// type. It is disabled until live-ops is up.
class EventController : public Component,
                        public TimedEvent,
                        public EventRewards,
                        public EventMission {
 public:
  EventController(const JsonReader& row, const JsonReader& milestones);

  LevelEventType Type() const { return type; }
  /// The year in which it first ran.
  int FirstYear() const { return firstYear; }
  std::string StartEventYear() const { return std::to_string(firstYear); }
  const std::string& GameSceneName() const { return gameSceneName; }
  /// Whether analytics names it by the year even in its first.
  bool HasSameEventName() const { return hasSameEventName; }
  /// Whether the library lists each past year as a book of its own.
  bool IsRepeatableNextYear() const { return isRepeatableNextYear; }
  bool IsFirstEventEnded() const { return IsEventEnded() || ServerDate().Year() > firstYear; }

  const LevelMetadata& EventMetadata() const { return Metadata(); }
  /// The placed stickers at which each reward is reached.
  std::vector<int> RewardTargetPoints() const;
  /// Its book's product id, and whether the store sells it.
  std::string StoreID() const;
  bool HasActiveStoreID() const { return hasActiveStoreID; }

  /// True while the monthly offline rotation runs it.
  bool IsOfflineEvent() const { return isOfflineEvent; }
  /// These are the event's switch, not the component's.
  using TimedEvent::IsEnabled;
  void SetEnabled(bool value, bool isOffline);
  /// These take Unix seconds and keep only the day.
  void ChangeStartDate(int64_t startTimeStamp);
  void ChangeEndDate(int64_t endTimeStamp);
  /// The offline rotation runs it over these days (Unix seconds). A window that live-ops gave it
  /// and that meets them is never cut short: the event runs over both, and one that holds them
  /// all stays live-ops' own.
  void RunAsOfflineEvent(int64_t startTimeStamp, int64_t endTimeStamp);
  /// The rotation's days are over: back to live-ops' window while that has time left, else off.
  void EndOfflineEvent();

  /// An event with a pair of remote variables takes its window from them, and is off while either
  /// is 0. Any other is enabled with the window that it has.
  void SetupEnabled();
  /// The winter holidays, 21 December to 8 January: the running ones, or else the next.
  void SetupEnabledByCode();
  /// The ids of that pair; both are empty for an event with none.
  const std::string& RemoteVarsStart() const { return remoteVarsStart; }
  const std::string& RemoteVarsEnd() const { return remoteVarsEnd; }

 protected:
  void OnStart() override;

 private:
  void FollowNoAdsRights();
  Routine CheckMembership();
  void HandleNoAdsRewards_OnExpired();

  LevelEventType type;
  int firstYear;
  std::string gameSceneName;
  std::string storeIdSuffix;
  std::string remoteVarsStart;
  std::string remoteVarsEnd;
  bool hasActiveStoreID;
  bool hasSameEventName;
  bool isRepeatableNextYear;
  bool forceEnable;
  bool isOfflineEvent = false;
  /// The days of the window that live-ops switched it on for, if it did.
  std::optional<std::pair<DateTime, DateTime>> liveOpsDays;
  /// The days that the content gives it.
  std::pair<DateTime, DateTime> contentDays;
  EventReminders reminders;
};

}  // namespace peel
