#pragma once

#include <string>
#include <string_view>

namespace peel {

class EventController;
class SaveKey;
struct MissionReport;

/// One year of an event as analytics sees it: started, a step for each reward, and then completed
/// or failed. EventController derives from it.
class EventMission {
 public:
  /// "tle_summer_v1" in an event's first year, "tle_summer_2026" later.
  std::string EventTrackingName() const;

  /// The last reward collected this year, from 1; 0 before any.
  int EventMissionStep() const;
  void SetEventMissionStep(int step);
  bool IsEventMissionStarted() const;
  void SetIsEventMissionStarted(bool value);
  bool IsEventMissionCompleted() const;
  void SetIsEventMissionCompleted(bool value);
  bool IsEventMissionFailed() const;
  void SetIsEventMissionFailed(bool value);

  /// A step is reported every time; a start, a completion or a failure only once a year.
  void TrackEventMissionStart();
  /// A step, or for the last reward the completion.
  void TrackEventCollectReward(int rewardIndex);
  void TrackEventMissionStep(int rewardIndex);
  void TrackEventMissionComplete();
  void TrackEventMissionFailed();

 protected:
  explicit EventMission(const EventController* event) : event(*event) {}

 private:
  SaveKey Key(std::string_view what) const;
  MissionReport Report(int step) const;
  MissionReport ReportWithReward(int step) const;

  const EventController& event;
};

}  // namespace peel
