#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "puzzle/game_controller.h"

namespace peel {

class EventController;
class Milestone;

/// The level of a seasonal event. It plays as any other level, but files its board and its score
/// under the event's year, pays ten milestone rewards for placed stickers instead of city money,
/// and ends in a win of its own. The thirteen events differ only in the data of their rows.
// Not yet built: the level and its scenes.
class GameControllerEvent : public GameController {
 public:
  GameControllerEvent(Stage& stage, LevelEventType type);
  ~GameControllerEvent() override;

  /// The running level when it is an event's; empty otherwise.
  static Ref<GameControllerEvent> Instance();

  /// The year whose board the next event level opens; empty for the event's current year.
  static const std::string& LevelYear() { return levelYear; }
  static void SetLevelYear(std::string year) { levelYear = std::move(year); }

  /// The milestone set of an event's book in a year: "winter_2024". Both winters share theirs.
  static std::string MilestoneIdOf(const peel::EventController& event, std::string_view year);

  LevelEventType EventType() const { return eventType; }
  /// The event that this level belongs to.
  Ref<peel::EventController> EventController() const;
  /// The year that this play is filed under: LevelYear, or else the event's current year.
  std::string Year() const;
  /// The year for reports: empty in the event's first year, unless it keeps its name across years.
  std::string GetStartDateYear() const override;
  bool IsGameControllerEventType() const override { return true; }

  /// Which of the ten milestones of this year were reached and claimed.
  Milestone& EventMilestone() const;
  /// Whether this play still earns milestone rewards. Decided at the start; only ever turns off.
  bool CanGetRewardMilestone() const { return canGetRewardMilestone; }
  void SetCanGetRewardMilestone(bool value) { canGetRewardMilestone = value; }

 private:
  static inline std::string levelYear;

  LevelEventType eventType;
  bool canGetRewardMilestone = false;
};

}  // namespace peel
