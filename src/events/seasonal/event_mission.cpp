/*
 * Keeps an event's mission progress in secure preferences and reports it to analytics. Progress
 * runs from started, through a step for each reward collected, to completed or failed. The flags
 * let start, completion and failure be reported once each, until a flag is cleared. The keys
 * include the event's start year, so a rerun in another year begins afresh.
 */
#include "events/seasonal/event_mission.h"

#include "core/player/user_data.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "events/seasonal/event_controller.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

// These are parts of saved keys: changing one would make the progress stored under the old key
// read as unset.
constexpr std::string_view PrefsStarted = "_mission_started_";
constexpr std::string_view PrefsStep = "_mission_step";  // Saves have no "_" before this year.
constexpr std::string_view PrefsCompleted = "_mission_completed_";
constexpr std::string_view PrefsFailed = "_mission_failed_";

}  // namespace

SaveKey EventMission::Key(std::string_view what) const {
  return SaveKey(event.EventName(), what, event.StartDateYear());
}

std::string EventMission::EventTrackingName() const {
  const std::string year = event.StartDateYear();
  // An event "spring" that first ran in 2023 is "tle_spring_v1" that year and "tle_spring_2024"
  // the next. With HasSameEventName its first year is "tle_spring_2023" instead.
  const bool isVersioned = !event.HasSameEventName() && year == event.StartEventYear();
  return "tle_" + event.EventName() + "_" + (isVersioned ? "v1" : year);
}

int EventMission::EventMissionStep() const { return SecurePrefs::GetInt(Key(PrefsStep)); }
void EventMission::SetEventMissionStep(int step) { SecurePrefs::SetInt(Key(PrefsStep), step); }

bool EventMission::IsEventMissionStarted() const { return SecurePrefs::GetBool(Key(PrefsStarted)); }
void EventMission::SetIsEventMissionStarted(bool value) {
  SecurePrefs::SetBool(Key(PrefsStarted), value);
}

bool EventMission::IsEventMissionCompleted() const {
  return SecurePrefs::GetBool(Key(PrefsCompleted));
}
void EventMission::SetIsEventMissionCompleted(bool value) {
  SecurePrefs::SetBool(Key(PrefsCompleted), value);
}

bool EventMission::IsEventMissionFailed() const { return SecurePrefs::GetBool(Key(PrefsFailed)); }
void EventMission::SetIsEventMissionFailed(bool value) {
  SecurePrefs::SetBool(Key(PrefsFailed), value);
}

MissionReport EventMission::Report(int step) const {
  return {.missionType = "live_ops",
          .missionName = EventTrackingName(),
          .missionID = "1",
          .missionAttempt = 1,
          .additionalData = {{"live_ops_data", EventData{{"step", step}}}}};
}

MissionReport EventMission::ReportWithReward(int step) const {
  MissionReport report = Report(step);
  // Rewards are looked up by a built name, such as "spring_mission_step_2", so whatever records
  // them must use exactly the same form.
  report.reward =
      UserData::GetAccumulatedRewards(event.EventName() + "_mission_step_" + std::to_string(step));
  return report;
}

void EventMission::TrackEventMissionStart() {
  if (IsEventMissionStarted()) return;
  OrvoAnalytics::MissionStarted(Report(0));
  SetIsEventMissionStarted(true);
}

void EventMission::TrackEventCollectReward(int rewardIndex) {
  // Indexes count from 0 and steps from 1: index 0 reports step 1, and the index one below
  // MilestoneCount completes the mission.
  if (rewardIndex + 1 == EventRewards::MilestoneCount) {
    TrackEventMissionComplete();
  } else {
    TrackEventMissionStep(rewardIndex);
  }
}

void EventMission::TrackEventMissionStep(int rewardIndex) {
  // There is no guard against repeats here: a second call for the same reward reports the step
  // again, and a lower index moves the saved step back.
  SetEventMissionStep(rewardIndex + 1);
  OrvoAnalytics::MissionStep(ReportWithReward(rewardIndex + 1));
}

void EventMission::TrackEventMissionComplete() {
  if (IsEventMissionCompleted()) return;
  SetEventMissionStep(EventRewards::MilestoneCount);
  OrvoAnalytics::MissionCompleted(ReportWithReward(EventRewards::MilestoneCount));
  SetIsEventMissionCompleted(true);
}

void EventMission::TrackEventMissionFailed() {
  // A mission that never started cannot fail. The step reported is the last one saved, or 0 if no
  // reward was collected.
  if (!IsEventMissionStarted() || IsEventMissionFailed()) return;
  OrvoAnalytics::MissionFailed(Report(EventMissionStep()));
  SetIsEventMissionFailed(true);
}

}  // namespace peel
