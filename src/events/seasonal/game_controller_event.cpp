/*
 * Runs a seasonal event's level on top of the common game controller, filing the board and the
 * score under the year being played. Year() picks that year, and loading, saving and winning all
 * go through it, so they agree on the record. The static year chosen before the level opens is
 * cleared by GoToMenu after saving. Whether milestone rewards are still paid decides which mark a
 * correct sticker gets. A win is committed first and then played out by WinRoutine.
 */
#include "events/seasonal/game_controller_event.h"

#include "core/levels/level.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "engine/ui/inspection.h"
#include "events/event_controller_helper.h"
#include "events/level/event_in_game_ui.h"
#include "events/level/event_popup_info_ui.h"
#include "events/level/event_reward_popup_ui_controller.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/milestone.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "puzzle/board/book.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/level_parts.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

/// The first winter's board was filed before boards had years.
constexpr std::string_view WinterFirstYear = "2023";
/// Marks are drawn above everything on the page.
constexpr int MarksAbovePage = 100;
constexpr float MenuHideDelay = 1;

}  // namespace

GameControllerEvent::GameControllerEvent(Stage& stage, LevelEventType type, EventLevelSounds sounds)
    : GameController(stage), eventType(type), sounds(sounds) {}

GameControllerEvent::~GameControllerEvent() = default;

Ref<GameControllerEvent> GameControllerEvent::Instance() {
  return GameController::Instance().As<GameControllerEvent>();
}

// ---- Which event, and which year

std::string GameControllerEvent::MilestoneIdOf(const peel::EventController& event,
                                               std::string_view year) {
  return event.EventName() + "_" + std::string(year);
}

Ref<EventController> GameControllerEvent::EventController() const {
  return EventControllerHelper::Instance()->GetController(eventType);
}

std::string GameControllerEvent::Year() const {
  return levelYear.empty() ? EventController()->StartDateYear() : levelYear;
}

// With a start year of 2023, a play of 2023 gives an empty string and one of 2024 gives "2024"; if
// HasSameEventName holds, 2023 gives "2023" too.
std::string GameControllerEvent::GetStartDateYear() const {
  const Ref<peel::EventController> event = EventController();
  std::string year = Year();
  return year == event->StartEventYear() && !event->HasSameEventName() ? std::string() : year;
}

bool GameControllerEvent::IsWinterOfFirstYear() const {
  return IsWinter() && Year() == WinterFirstYear;
}

Milestone& GameControllerEvent::EventMilestone() const { return GetNode().Get<Milestone>(); }

int GameControllerEvent::MilestoneCount() const {
  return static_cast<int>(EventMilestone().TargetPoints().size());
}

// at() throws on an index outside the targets, so callers must first rule out the -1 of
// GetCurrentMilestoneIndex.
int GameControllerEvent::TargetOf(int milestone) const {
  return EventMilestone().TargetPoints().at(static_cast<size_t>(milestone));
}

// Either popup may be absent, so each is tested before it is asked.
bool GameControllerEvent::IsShowingInGameUI() const {
  const Ref<EventRewardPopupUIController> reward = EventRewardPopupUIController::Instance();
  const Ref<EventPopupInfoUI> info = EventPopupInfoUI::Instance();
  return GameController::IsShowingInGameUI() || (reward && reward->IsShowing()) ||
         (info && info->IsShowing());
}

// The room is measured from the lower edge of the top buttons to the lower edge of the bar: edges
// at 1800 and 1650 give 150, which wins over a HUD room of 100. A hidden or absent bar leaves the
// HUD's own value.
float GameControllerEvent::RoomBelowTopBar() const {
  const float hud = GameController::RoomBelowTopBar();
  const Ref<EventInGameUI> bar = EventInGameUI::Instance();
  if (!bar || !bar->IsBarShowing()) return hud;
  const Rect top = ScreenRectOf(*InGameUIController::Instance()->Bars().general.rectTopButtons);
  return std::max(hud, top.min.y - bar->BarScreenRect().min.y);
}

// ---- Sounds

void GameControllerEvent::PlaySpecificBGMOnStart() const {
  if (sounds.music) sounds.music();
}

void GameControllerEvent::PlaySpecificSFXOnComplete() const {
  if (sounds.completion) (SoundController::Instance().Get()->*sounds.completion)();
}

// ---- Loading and saving the year's board

void GameControllerEvent::DiscardLevelDownload() {
  DownloadController::Instance()->ReDownloadCustomLevel(CurrentLevelMode(),
                                                        SaturateToInt(CurrentLevel()));
}

void GameControllerEvent::InitializeGeneralGameMechanic() {
  SetupPageAndSaving();
  LevelResults::BindConfetti(*this);
  BindPowerupAndCheatButtons();
  // The offset is added to the book's highest sorting order, so marks stay on top however many
  // layers the book has.
  SetupMarks(MainBook()->content.highSortingOrder + MarksAbovePage);
}

void GameControllerEvent::LoadData() {
  const std::string year = Year();
  // Read before asking: a board that cannot be read is dropped, as if it had never been saved.
  LevelInfo record = IsWinter()
                         ? UserData::LoadLevelWinter(year)
                         : UserData::LoadLevelEvent(CurrentLevelMode(), CurrentLevel(), year);
  // Winter's first year is looked up without a year, the others by year; asking in the wrong place
  // could miss a saved board.
  const bool hasLevelInfo =
      IsWinterOfFirstYear() ? UserData::HasLevelInfo(CurrentLevelMode(), CurrentLevel())
                            : UserData::HasLevelEventInfo(CurrentLevelMode(), CurrentLevel(), year);
  if (!hasLevelInfo) return;
  Progress().SetLoaded(std::move(record));
}

void GameControllerEvent::SaveLevel() {
  if (!Progress().isAllowedToSave) return;
  const LevelInfo& record = Progress().current;
  const CameraController& camera = *CameraController::Instance();
  // Winter has its own pair of load and save calls, so this choice must match the one in LoadData.
  // Its save takes no bookmarks.
  if (IsWinter()) {
    UserData::SaveLevelWinter(Year(), record.placedStickers, camera.SavedPosition(),
                              camera.OrthoSize());
  } else {
    UserData::SaveLevelEvent(CurrentLevelMode(), CurrentLevel(), Year(), record.placedStickers,
                             record.bookmarkedStickers, camera.SavedPosition(), camera.OrthoSize());
  }
}

// ---- Play

StickerPay GameControllerEvent::PayForSticker(int multiplier) {
  // Event levels pay no city money for stickers; their stars fly to the milestone bar.
  return {.multiplier = multiplier};
}

void GameControllerEvent::SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) {
  MarkController& marks = *MarkController::Instance();
  if (!isCorrect) return marks.SpawnIncorrect(worldPosition);
  // A correct sticker carries zero money here, since only milestones pay; once they no longer do,
  // the replay mark is used.
  if (CanGetRewardMilestone()) {
    marks.SpawnCorrect(worldPosition, pay.multiplier, BigInteger());
  } else {
    marks.SpawnCorrectForReplayCustomTLE1000(worldPosition);
  }
}

void GameControllerEvent::OnWin() {
  // The score is on disk before the mission is reported complete.
  Grant("event_level_win")
      .Give([this] {
        state.isFinished = true;
        // SaveLevel does nothing while this is off, so it is forced on for the finished board.
        Progress().isAllowedToSave = true;
        const Ref<peel::EventController> event = EventController();
        const std::string year = Year();
        // The first year's score is filed without a year; a 2024 play of an event that began in
        // 2023 passes "2024".
        if (year == event->StartEventYear()) {
          Level::Complete(CurrentLevelMode(), CurrentLevel(), /*score=*/1, /*time=*/0);
        } else {
          Level::Complete(CurrentLevelMode(), year, CurrentLevel(), /*score=*/1, /*time=*/0);
        }
        AppController::SetIsNewLevelCompleted(true);
      })
      .Then([this] { Missions().TrackMissionComplete(); })
      .Commit();
  // Started after the commit, so the score does not depend on the show being watched to its end.
  StartRoutine(WinRoutine());
}

void GameControllerEvent::GoToMenu() {
  SoundController::PlayBGM();
  const auto leave = [this] {
    // A win may have begun while the page was turning in, and will never reach its end.
    TibController::Instance()->EnableInput();
    // Whatever asks Year() while saving or reporting still needs levelYear, so it is cleared last;
    // cleared earlier, a replayed 2023 board would count as the current year's.
    TibController::Instance()->SaveProgress();
    if (!Progress().IsComplete()) Missions().TrackMissionAbandoned();
    levelYear.clear();
  };
  LoadingController::Instance()->SceneTransition(EventController()->GameSceneName(), scenes::Menu,
                                                 /*unloadAssets=*/true, {this, leave},
                                                 MenuHideDelay, LoadingController::LongWaitText);
}

}  // namespace peel
