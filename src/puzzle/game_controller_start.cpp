// The controller's set-up steps, in the order in which a level starts.

#include "collections/city/building_money_controller.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "events/daily/daily_challenges_controller.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/menu_snapshots.h"
#include "platform/alerts.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/level_editor_utils.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/flow/level_preview.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/level/level_restore.h"
#include "puzzle/level/spread_paint.h"
#include "puzzle/level_parts.h"
#include "puzzle/reveal/paint_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

// Dereferenced without a test, so the in-game interface must exist before the first step of the
// set-up.
InGameUIController& Hud() { return *InGameUIController::Instance(); }

// A score above zero is what marks a level as completed. The record number is used so that a Daily
// level is looked up by its day.
bool IsScored(const GameController& level) {
  return Level::GetScore(level.CurrentLevelMode(), level.RecordNumber()) > 0;
}

/// Normal levels start over from the first book once the shelf runs out.
int64_t StageNumber(const LevelMode& mode, int64_t level) {
  // With 50 books, level 50 opens stage 50, level 51 opens stage 1 and level 100 opens stage 50.
  // The tests on `count` and `level` avoid a division by zero and leave odd numbers as they are.
  // Only the stage wraps: the metadata and the record keep the real level number.
  const int64_t count = mode.Chapter().LevelCount();
  return mode == LevelMode::Normal && count > 0 && level > 0 ? (level - 1) % count + 1 : level;
}

// The value sampled by the menu wins when there is one, so a switch that changes in between does
// not alter the level.
bool IsCatLevelEnabled() {
  return MenuSnapshots::HasInitializeCatLevelEnabled() ? MenuSnapshots::IsCatLevelEnabledOnStart()
                                                       : AppController::IsCatLevelEnabled();
}

// Serves both the stage and the metadata, so the two always belong to the same variant. It relies
// on `isCatLevel` having been set.
std::string_view VariantOf(const GameController& level) {
  return level.IsCatLevel() ? AlternativeLevelVariant : "";
}

}  // namespace

// A routine, because the last part of the start has to wait for the next frame.
void GameController::OnStart() { StartRoutine(StartRoutineOfLevel()); }

Routine GameController::StartRoutineOfLevel() {
  BeginLevel();
  // On failure the rest is skipped. The simulation then never starts, so `Update` stays idle and
  // the save hook is not even connected.
  if (!InitializeLevel()) co_return;
  // Must precede the mechanic: the set-up reads the sampled switches, and a Daily level overrides
  // one of them.
  SampleFeatureFlags();
  InitializeGeneralGameMechanic();
  SetupMechanic();
  ShowPlacedCounter();
  Missions().TrackMissionStart();
  Hud().SetActiveWeeklyTournamentUI(IsWeeklyLeaderboardEnabled());
  if (IsWeeklyLeaderboardEnabled()) Weekly().UpdateWeeklyTournamentUI();
  co_await NextFrame();

  AimStars();
  StartSimulation();
  if (IsWeeklyLeaderboardEnabled()) Weekly().StartTimerDisplay();
  // Has to be read before `SetupPreview`, which may win the level and so give it a score.
  state.isFirstTimePlayLevel = !IsScored(*this);
  SetupPreview();
  nextLevelNumber =
      LevelCatalogue::GetNextLevelNumber(CurrentLevelMode(), SaturateToInt(currentLevel));
  Compass().ResumeAudioAd();
  PaintController::Instance()->Hide();
  Perks().InitializeSpecialItemPerks();
}

void GameController::BeginLevel() {
  MenuSnapshots::InitializeNoAdsBundleEnabledOnStart();
  // Connected before the book is loaded. Through the virtual member, a derived level's own
  // `GoToMenu` is the one that runs.
  Hud().onButtonHomeClicked.Connect(this, &GameController::GoToMenu);
  Tray().SetCards(Hud().StickerUIList(), Hud().DummyStickerUIList());
  AppController::SetIsNewLevelCompleted(false);
}

// ---- Which level, and its book

bool GameController::InitializeLevel() {
  // Only a first choice: a Daily level switches to immediate spawning in `SetupMechanic`.
  Tray().SetSpawnMode(AppController::Instance()->GetSpawnMode());
  // In edit mode a book already in the scene is played as it is. Without one, the selected level
  // is opened as usual.
  if (AppController::Instance()->IsEditMode() && Page().FindMainBook()) {
    SetupLevelInEditor();
    return true;
  }
  const LevelMode& mode = *LevelMode::FindById(Level::SelectedType());
  return OpenLevel(mode, Level::GetSelected(mode));
}

// Works backwards from the book's node name to the mode and number, then selects that level so
// that code asking for the selection gets the same answer. No stage is loaded, as the book is
// already there.
void GameController::SetupLevelInEditor() {
  const std::string& bookName = Page().FindMainBook()->GetNode().Name();
  currentLevelMode = &LevelEditorUtils::GetCurrentLevelMode(bookName);
  currentLevel = LevelEditorUtils::GetCurrentLevel(CurrentLevelMode(), bookName);
  metadata = CurrentLevelMode().LoadMetadata(currentLevel);
  Level::Select(CurrentLevelMode(), currentLevel);
}

bool GameController::OpenLevel(const LevelMode& mode, int64_t level) {
  // All the fields that name the level are set before the load, because `LoadLevelStage` takes no
  // arguments and reads them from here.
  currentLevelMode = &mode;
  currentLevel = level;
  dailyUnixDays = DailyChallengesController::Instance()->SelectedUnixDays();
  currentLinearLevel = LinearFtueBooksController::GetLinearLevel(mode, level);
  isCatLevel = mode == LevelMode::Normal && level == 1 && IsCatLevelEnabled();
  // On failure the metadata stays null.
  if (!LoadLevelStage()) return false;
  metadata = mode.LoadMetadata(level, VariantOf(*this));
  return true;
}

bool GameController::LoadLevelStage() {
  const LevelMode& mode = CurrentLevelMode();
  // Turns any standard exception from the load into `false`, so callers need no handling of their
  // own.
  try {
    Page().Load(mode.Chapter().GetLevel(StageNumber(mode, currentLevel), VariantOf(*this)));
    return true;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    // Done before the alert, whose only way on is the menu, so that the next attempt does not find
    // the same broken copy.
    DiscardLevelDownload();
    Alerts::Get().Show("Oops", "Failed to load level. The game will redownload the level soon.",
                       {this, &GameController::GoToMenu});
    return false;
  }
}

void GameController::DiscardLevelDownload() {
  DownloadController::Instance()->DeleteCache(CurrentLevelMode(), SaturateToInt(currentLevel));
}

void GameController::SampleFeatureFlags() {
  state.isSpreadPaintEnabledOnStart = RemoteVars::IsOn(AppController::RemoteVarsSpreadPaintEnabled);
  const bool isLinear = AppController::IsLinearFTUEEnabled();
  // Stores the new value and compares the old one in a single step, so the rewards are rebuilt
  // only when the switch flips. The static starts as false, so a first level with the switch on
  // counts as a flip.
  if (std::exchange(isLinearFTUEEnabledOnStart, isLinear) != isLinear) {
    BuildingMoneyController::Instance()->ReinitializeMoneyPacksReward();
  }
  if (isLinear) {
    const bool isNewOriginal = PermanentNoAdsController::Instance()->IsEnabledOnStart() &&
                               AppController::IsPremiumEnabled();
    bookUILooksOnStart = isNewOriginal ? BookUILooks::NewOriginal : BookUILooks::LinearFTUE;
  }
  KeyCurrencyUIController::Refresh();
  // The shop may not exist yet, in which case there is nothing to refresh.
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) shop->Refresh();
}

// ---- What both mechanics need

void GameController::InitializeGeneralGameMechanic() {
  // Comes first because `HasFTUE` is read right below, for the weekly game and for the interface.
  FirstTime().SetupFTUE();
  // All three conditions must hold: a Hard level, or a Normal one with first-time guidance, has no
  // weekly game even when one is offered. Later steps ask `IsWeeklyLeaderboardEnabled`, so this
  // has to be settled before them.
  Weekly().SetEnabled(Weekly().isOffered && CurrentLevelMode() == LevelMode::Normal &&
                      !FirstTime().HasFTUE());
  SetupPageAndSaving();
  if (FirstTime().HasFTUE() && !IsScored(*this)) Hud().SetupFTUEMode();

  if (IsWeeklyLeaderboardEnabled()) Weekly().BindResultScreen();
  LevelResults::BindButtons(*this);
  LevelResults::BindConfetti(*this);
  BindPowerupAndCheatButtons();
  // One above the frame of a nested book, so that marks are drawn over it.
  SetupMarks(BoardOrder::NestedFrame + 1);
}

void GameController::SetupBook() { Page().SetupBook(); }

void GameController::SetupPageAndSaving() {
  SetupBook();
  // Without metadata the camera starts from default data.
  CameraController::Instance()->SetInitialCameraPositionAndZoom(metadata ? metadata->cameraData
                                                                         : CameraData());
  Page().SetBackgroundBorder(GetNode());
  // A set-up that failed halfway must not overwrite the record with half a page.
  TibController::Instance()->onBeforeSaveProgress.Connect(this, [this] {
    // Goes through the virtual `SaveLevel`, so another kind of level can write its own record.
    if (HasSimulationStarted()) SaveLevel();
  });
}

void GameController::BindPowerupAndCheatButtons() {
  Hud().onButtonCheatZClicked.Connect(this, [this] { Cheats().CheatSpawnThree(); });
  Hud().onButtonCheatXClicked.Connect(this, [this] { Cheats().CheatSpawnOne(); });
  Hud().onButtonCheatCClicked.Connect(this, [this] { Cheats().CheatSpawnAll(); });

  Hud().PowerUpCompass()->onPowerupClicked.Connect(
      this, [this] { Compass().PowerupCompass(/*decrementStack=*/true, /*byAudioAds=*/false); });
  Hud().PowerUpHint()->onPowerupClicked.Connect(
      this, [this] { Hint().PowerupHint(/*decrementStack=*/true); });
  Hud().PowerUpBookmark()->onPowerupClicked.Connect(this, [this] { Bookmark().PowerupBookmark(); });
  // Raised for a card and not for the button above, which switches the mode.
  onStickerBookmark.Connect(this, [this] { Bookmark().OnStickerBookmarked(); });
}

void GameController::SetupMarks(int sortingOrder) {
  MarkController::Instance()->SetSortingOrder(sortingOrder);
  MarkController::Instance()->UpdateSortingLayer(SortingLayer::Default);
}

// ---- The mechanic

void GameController::SetupMechanic() {
  // Every mode but Daily uses the normal mechanic; Daily uses the reverse one.
  if (!IsDaily()) return SetupNormalGameMechanic();

  // Turned off before anything else, so that no save can write a Daily level's page as progress.
  Progress().isAllowedToSave = false;
  Tray().SetSpawnMode(SpawnMode::Immediate);
  // Overrides what `SampleFeatureFlags` took, so it must run after it.
  state.isSpreadPaintEnabledOnStart = false;
  Reverse().SetupReverseGameMechanic();
  UserData::SetHasOpenDailyChallenge(RecordNumber(), true);
  if (!UserData::HasPlayedReverseMechanic()) Reverse().OnFirstTimePlayReverseMechanic();
}

void GameController::SetupNormalGameMechanic() {
  state.mechanic = GameMechanicMode::Normal;
  if (state.isSpreadPaintEnabledOnStart && Page().HasComicStrips()) {
    PaintController::Instance()->ChangePaintNestedSettingsAsSameAsNormalOne();
  }
  // The record is loaded before the cards are bound and the stickers set up, so that both steps
  // find the saved progress in place.
  LoadData();
  SetupStickerUI();
  SetupStickers();
  Page().SetupBookComicStrips();
  if (metadata) Page().SetupSecretGifts(metadata->secretGifts);
  Page().SetupBackground();
  if (state.isSpreadPaintEnabledOnStart) SpreadPaint::SetupPaintBackground(*this);
  Hud().HideHealthPointUI();
  if (IsWeeklyLeaderboardEnabled()) Weekly().SetupGame();
}

void GameController::LoadData() {
  // A level with no record keeps the fresh progress it was built with.
  if (auto record = UserData::FindLevel(CurrentLevelMode(), currentLevel)) {
    Progress().SetLoaded(std::move(record));
  }
  if (IsWeeklyLeaderboardEnabled()) Weekly().FetchPlayerScore();
}

void GameController::SetupStickerUI() { Tray().BindCards(); }
void GameController::SetupStickers() { LevelRestore::SetupStickers(*this); }

// Stickers that were placed for the player are left out of both numbers: with 10 of them, 12
// placed out of 50 shows as 2 of 40. It runs after the mechanic's set-up, which is where the
// counts come from.
void GameController::ShowPlacedCounter() {
  const int preplaced = FirstTime().PreplacedStickersCount();
  Hud().SetIconTextBoard(state.mechanic);
  Hud().SetCurrentPlacedSticker(PlacedStickersCount() - preplaced);
  Hud().SetTargetPlacedSticker(MaxPlacedStickersCount() - preplaced);
  if (FirstTime().IsCountLevel()) Page().ColorAtOnce();
}

// ---- A frame later

void GameController::AimStars() {
  // The weekly panel takes precedence, even when the new interface is in use.
  MarkController::Instance()->SetCorrectPanelTarget(
      IsWeeklyLeaderboardEnabled() ? Hud().PanelCurrencyStarV3()
      : Hud().IsUsingNewUI()       ? Hud().PanelCurrencyStarV2()
                                   : Hud().PanelCurrencyStar());
}

void GameController::SetupSimulation() { Tray().SetupSimulation(); }

void GameController::StartSimulation() {
  // A second call would deal the cards again and raise the signal twice.
  if (HasSimulationStarted()) return;
  // The time scale is global, so a value left over from before would otherwise slow or stop this
  // level.
  Clock::Get().SetTimeScale(1);
  SetupSimulation();
  CameraController::Instance()->SetInputEnabled(true);
  // Set only after the cards are dealt, since it opens the way for `Update` and for saving, and
  // before the signal, so that listeners already see a started level.
  state.hasSimulationStarted = true;
  onSimulationStarted.Raise();
  Idle().RestartTimers();
}

void GameController::SetupPreview() {
  // Either sign is enough: progress that is complete now, or a completed record from before.
  if (!Progress().IsComplete() && !LevelCatalogue::HasCompletedRecord(*this)) return;
  // The player left between the last sticker and the win, which is won now; a weekly game's was
  // won as the game started, and is marked. Dailies and events have records of their own kinds.
  const bool winsByRecord = metadata && !IsDaily() && CurrentLevelMode() != LevelMode::Custom &&
                            !IsGameControllerEventType();
  const bool isUnscored =
      IsWeeklyLeaderboardEnabled() ? Weekly().IsWonUnscored() : !IsScored(*this);
  // A complete Normal level with a score of 0 is won here, while one with a score of 1 is shown as
  // a picture. A level without metadata gets the picture even when it has no score.
  if (winsByRecord && isUnscored) return OnWin();
  ShowLevelAsPreview(*this);
}

}  // namespace peel
