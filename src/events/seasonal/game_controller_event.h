#pragma once

#include <string>
#include <string_view>

#include "core/enums.h"
#include "events/seasonal/event_level_sounds.h"
#include "puzzle/game_controller.h"

namespace peel {

class EventController;
class Milestone;

/// The level of a seasonal event. It plays as any other level, but files its board and its score
/// under the event's year, pays ten milestone rewards for placed stickers instead of city money,
/// and ends in a win of its own. The thirteen events differ only in the data of their rows.
class GameControllerEvent : public GameController {
 public:
  GameControllerEvent(Stage& stage, LevelEventType type, EventLevelSounds sounds);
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

  bool IsShowingInGameUI() const override;
  /// The milestone bar hangs below the top bar.
  float RoomBelowTopBar() const override;

  void SaveLevel() override;
  void OnWin() override;
  void GoToMenu() override;
  void SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate) override;
  StickerPay PayForSticker(int multiplier) override;
  void SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) override;

  void PlaySpecificBGMOnStart() const;
  void PlaySpecificSFXOnComplete() const;

 protected:
  void OnStart() override;
  void DiscardLevelDownload() override;
  void InitializeGeneralGameMechanic() override;
  void LoadData() override;

 private:
  bool IsWinter() const { return eventType == LevelEventType::Winter; }
  /// Winter's first year keeps the board that it had before boards were filed by year.
  bool IsWinterOfFirstYear() const;
  int MilestoneCount() const;
  int TargetOf(int milestone) const;

  /// Decides CanGetRewardMilestone, and hides the bar when there is nothing to earn.
  void DecideRewardEligibility();
  Routine StartRoutineOfEvent();
  void SetupEventBar();
  /// A reward that a kill or an exit left unclaimed.
  void OfferPendingRewards();
  /// Opens the reward popup for a milestone, which is marked claimed as its prize is granted.
  void ShowReward(int milestone, Callback<> onComplete = {});
  void MarkReached(int milestone);

  Routine WinRoutine();
  void ShowPostWinInterface();
  Routine ShowLinearResultRoutine();

  static inline std::string levelYear;

  LevelEventType eventType;
  EventLevelSounds sounds;
  bool canGetRewardMilestone = false;
};

}  // namespace peel
