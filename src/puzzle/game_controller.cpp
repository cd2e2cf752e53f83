/*
 * Routes the level's calls to its parts, which live together in `Parts`, and answers questions
 * about the level from their state. Each frame it updates the parts in a fixed order, once the
 * simulation has started. Pauses are counted by holder, so that overlapping popups do not give the
 * controls back too early. Most steps of play are thin forwards, and a part that calls them on the
 * controller also reaches a derived level's override. The set-up that fills in the level is in the
 * start routine.
 */
#include "puzzle/game_controller.h"

#include <algorithm>

#include "core/player/user_data.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/flow/play_controls.h"
#include "puzzle/level_parts.h"
#include "shell/application/feature_flags.h"

namespace peel {

// The parts receive this controller while it is still being built. `parts` is null until all of
// them exist, so a part's constructor may keep the reference but must not use the accessors below
// or any question that relies on them. The mode starts as Normal because `CurrentLevelMode`
// dereferences the pointer without a test.
GameController::GameController(Stage& stage)
    : parts(new Parts{.level = *this, .page = LevelPage(stage)}),
      currentLevelMode(&LevelMode::Normal) {}

// Defined here, where `Parts` is a complete type, because the `unique_ptr` needs that to delete
// it.
GameController::~GameController() = default;

// ---- The parts

LevelPage& GameController::Page() const { return parts->page; }
// These accessors are const but hand out mutable parts, since a `unique_ptr` does not pass its
// constness on to what it owns.
LevelProgress& GameController::Progress() const { return parts->progress; }
FirstTimeLevel& GameController::FirstTime() const { return parts->firstTime; }
StickerTray& GameController::Tray() const { return parts->tray; }
PageTaps& GameController::Taps() const { return parts->taps; }
StickerDrag& GameController::Drag() const { return parts->drag; }
Placement& GameController::Placing() const { return parts->placing; }
NestedBooks& GameController::Nested() const { return parts->nested; }
MissionReports& GameController::Missions() const { return parts->missions; }
LevelWin& GameController::Win() const { return parts->win; }
LevelLoss& GameController::Loss() const { return parts->loss; }
LevelExit& GameController::Exit() const { return parts->exit; }
HintPowerup& GameController::Hint() const { return parts->hint; }
CompassPowerup& GameController::Compass() const { return parts->compass; }
BookmarkPowerup& GameController::Bookmark() const { return parts->bookmark; }
IdleHints& GameController::Idle() const { return parts->idle; }
SpecialItemPerks& GameController::Perks() const { return parts->perks; }
ReverseMechanic& GameController::Reverse() const { return parts->reverse; }
WeeklyTournament& GameController::Weekly() const { return parts->weekly; }
TutorialHooks& GameController::Tutorial() const { return parts->tutorial; }
CheatSpawner& GameController::Cheats() const { return parts->cheats; }

// ---- Questions

bool GameController::IsDaily() const { return CurrentLevelMode() == LevelMode::Daily; }

// A Daily level selected for day 20000 is recorded under 20000, whatever `currentLevel` is.
int64_t GameController::RecordNumber() const { return IsDaily() ? dailyUnixDays : currentLevel; }

bool GameController::IsWeeklyLeaderboardEnabled() const { return Weekly().IsEnabled(); }
bool GameController::HasFTUERevealList() const { return FirstTime().HasFTUERevealList(); }
bool GameController::IsStickerStillDragged() const { return static_cast<bool>(Drag().Piece()); }
bool GameController::IsShowingInGameUI() const { return PlayControls::IsPopupShowing(); }

// Bookmark mode is not counted here; code that cares about it asks `Bookmark()` itself.
bool GameController::IsAnyPowerupActive() const {
  return Hint().IsActive() || Compass().IsActive();
}

int GameController::LinearFtueFirstGachaPackRewardLevel() {
  constexpr int WithProgressionPacks = 1, Otherwise = 3;
  return FeatureFlags::IsUseLinerLevelProgressionGacha() ? WithProgressionPacks : Otherwise;
}

// Put together anew at each call. Spread paint comes from the state and not from the remote
// switch, so a Daily level, which turns it off during set-up, reports it as off.
LevelTraits GameController::Traits() const {
  return {.isHardOrDaily = IsDaily() || CurrentLevelMode() == LevelMode::Hard,
          .isSpreadPaintEnabled = state.isSpreadPaintEnabledOnStart,
          .hasFtueRevealList = HasFTUERevealList(),
          .hasFtueCount = FirstTime().IsCountLevel(),
          .isLinearFtueEnabled = isLinearFTUEEnabledOnStart,
          .isWeeklyLeaderboardEnabled = IsWeeklyLeaderboardEnabled(),
          .isEventLevel = IsGameControllerEventType(),
          .stickerCount = metadata ? metadata->stickerCount : 0};
}

Ref<Book> GameController::MainBook() const { return Page().MainBook(); }
Ref<Book> GameController::CurrentNestedBook() const { return Nested().Current(); }
int GameController::PlacedStickersCount() const { return Progress().placedStickersCount; }
int GameController::MaxPlacedStickersCount() const { return Progress().maxPlacedStickersCount; }

// ---- Frames and pauses

void GameController::Update() {
  // Until `StartSimulation` has run, the parts may be only half set up. A won or lost level still
  // gets past this test, because the started flag stays set.
  if (!HasSimulationStarted()) return;
  if (IsWeeklyLeaderboardEnabled()) Weekly().UpdateClocks();
  Taps().Update();
  Compass().UpdateCompass();
  Idle().UpdateIdle();
  Nested().UpdateNestedBookPosition();
}

void GameController::OnApplicationPause(bool isPaused) {
  // On the way back to the app a piece may still be held although the finger was lifted while the
  // app was away, so the drag ends here.
  if (!isPaused) Drag().ReleaseInPlace();
  // Runs both on leaving and on returning.
  MissionReports::ReportCollectedMoney();
}

void GameController::RestoreStickerUIInput() {
  if (!Bookmark().IsActive()) EnableStickerUIInput();
}

void GameController::StopPlay() { PlayControls::Stop(*this); }
void GameController::ResumePlay() { PlayControls::Resume(*this); }
void GameController::PauseGame(const void* holder) {
  // A holder that pauses twice is listed once, so a single unpause releases it. The pause itself
  // is applied again each time.
  if (std::ranges::find(pauseHolders, holder) == pauseHolders.end()) pauseHolders.push_back(holder);
  PlayControls::Pause(*this);
}

void GameController::UnpauseGame(const void* holder) {
  // The erase comes first, so the second test sees the list without this holder. With a shop and
  // an ad break both holding, closing the shop changes nothing and closing the ad break resumes
  // play. A holder that never paused is ignored, which keeps a stray call from giving back
  // controls that something else took away.
  if (std::erase(pauseHolders, holder) == 0 || !pauseHolders.empty()) return;
  PlayControls::Unpause(*this);
}

// ---- Steps of play

void GameController::SaveLevel() {
  // Cleared for Daily levels, whose progress is therefore not written from here.
  if (!Progress().isAllowedToSave) return;
  // A copy: the weekly data and the camera go into the saved record without touching the progress
  // in play.
  LevelInfo record = Progress().current;
  Weekly().SaveTo(record);
  record.camPosition = CameraController::Instance()->SavedPosition();
  record.orthoSize = CameraController::Instance()->OrthoSize();
  UserData::SaveLevel(CurrentLevelMode(), RecordNumber(), record);
}

void GameController::OnWin() { Win().OnWin(); }
// Unlike `OnWin`, this one and `ShowResultUI` are not virtual, so a derived level cannot replace
// them.
void GameController::OnLose() { Loss().OnLose(); }
void GameController::ShowResultUI() { LevelResults::ShowResultUI(*this); }
void GameController::GoToMenu() { Exit().GoToMenu(); }
void GameController::SkipPlayingMidGame() { Exit().SkipPlayingMidGame(); }

void GameController::OnStickerClicked(int stickerIndex, int stickerUIIndex, Vec2 position) {
  Drag().OnStickerClicked(stickerIndex, stickerUIIndex, position);
}

void GameController::OnStickerDragged(int stickerIndex, Vec2 position) {
  Drag().OnStickerDragged(stickerIndex, position);
}

void GameController::OnStickerReleased(int stickerIndex, int stickerUIIndex, Vec2 position) {
  Drag().OnStickerReleased(stickerIndex, stickerUIIndex, position);
}

void GameController::HandleIncorrectStickerPlacement(int stickerUIIndex) {
  Drag().HandleIncorrectStickerPlacement(stickerUIIndex);
}

void GameController::SpawnStickersUIImmediate(bool isFirstSpawn) {
  Tray().SpawnStickersUIImmediate(isFirstSpawn);
}

void GameController::HandleSpawnStickersUI() { Tray().HandleSpawnStickersUI(); }
void GameController::SortStickerUI() { Tray().SortStickerUI(); }

float GameController::RoomBelowTopBar() const {
  return InGameUIController::Instance()->RoomBelowTopBar();
}

void GameController::SetStickerSlotToFilledDirectly(StickerPiece& piece, int stickerIndex) {
  Placing().SetStickerSlotToFilledDirectly(piece, stickerIndex);
}

void GameController::SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate) {
  Placing().SetStickerSlotToFilled(piece, stickerIndex, animate);
}

void GameController::HandleSecretGift(int stickerIndex) {
  Placing().HandleSecretGift(stickerIndex);
}

StickerPay GameController::PayForSticker(int multiplier) {
  return Placing().PayForSticker(multiplier);
}

void GameController::SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) {
  Placing().SpawnMark(isCorrect, worldPosition, pay);
}

void GameController::ResetIdle() { Idle().ResetIdle(); }
void GameController::CloseNestedBook() { Nested().CloseNestedBook(); }

void GameController::SetIsNestedBookRevealing(bool value) {
  Nested().SetIsNestedBookRevealing(value);
}

void GameController::OnPowerupNextStep(int stickerIndex) {
  // Both power-ups are told, whichever of them is active.
  Hint().OnPowerupNextStep(stickerIndex);
  Compass().OnPowerupNextStep(stickerIndex);
}

}  // namespace peel
