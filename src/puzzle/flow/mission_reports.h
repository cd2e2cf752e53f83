#pragma once

#include <functional>
#include <string>

#include "engine/routine/task.h"

namespace peel {

class GameController;
struct MissionReport;

/// Reports the level to analytics as a mission. Its steps also set the rhythm of the level's saves.
class MissionReports {
 public:
  explicit MissionReports(GameController& level) : level(level) {}

  /// Each of the first ten stickers, and then every tenth of the level or of the player's life.
  static bool IsStepDue(int placedInLevel, int placedInLife);
  /// Reports the money that stickers have paid since the last report, if any.
  static void ReportCollectedMoney();

  /// The book's title; empty without metadata.
  std::string Title() const;
  /// The same, with the year of an event's later run.
  std::string GetMissionName() const;

  /// Waits for the services to start.
  void TrackMissionStart();
  /// Counts the sticker with `count`, a change of the store that may be empty. When that makes a
  /// step, the change is saved and the step reported after the save.
  void TrackMissionStep(std::function<void()> count = {}) const;
  void TrackMissionComplete() const;
  void TrackMissionFailed() const;
  void TrackMissionAbandoned() const;
  /// Abandoned for an event's level.
  void TrackMissionSkipped() const;
  void TrackPowerUpUsed(std::string powerUpName) const;

 private:
  MissionReport Report(std::string name) const;
  MissionReport ReportWithItems(std::string name) const;
  Routine StartReportRoutine();

  GameController& level;
};

}  // namespace peel
