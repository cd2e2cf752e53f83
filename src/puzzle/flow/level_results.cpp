/*
 * Leads from the end of a win's finale to a result screen. OfferResultRoutine either opens the
 * screen directly or plays the linear teaser and brings in the result button; ShowResultUI then
 * picks the weekly, linear or classic screen. UsesLinearScreen is the shared test that keeps the
 * reward, the teaser and the screen in step. Input is given back at one of several points, so the
 * teaser routines return whether a collection popup has taken over that duty.
 */
#include "puzzle/flow/level_results.h"

#include "collections/unlock/gacha_collection_unlocked_popup_ui_controller.h"
#include "core/interaction/vibration_controller.h"
#include "core/player/user_data.h"
#include "engine/tween/tweens.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/results/result_gacha_ui.h"
#include "level_ui/results/result_ui_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "platform/alerts.h"
#include "platform/browser.h"
#include "platform/orvo_analytics.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/level_exit.h"
#include "puzzle/flow/level_rewards.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/modes/weekly_tournament.h"
#include "shell/app_controller.h"
#include "shell/in_app_review_controller.h"
#include "shell/tib_controller.h"

namespace peel::LevelResults {
namespace {

constexpr float StepSeconds = 0.251f;
constexpr float ProgressStepSeconds = 0.25f;
constexpr float CollectionPopupDelay = 0.875f;

void EnableInput() { TibController::Instance()->EnableInput(); }

// All three must hold: the feature is on, the level has a place in the linear sequence, and there
// is a next unlock level, for which -1 means none.
bool ShowsCollectionProgress(const GameController& level) {
  return AppController::IsUseLinerLevelProgressionGacha() && level.CurrentLinearLevel() > 0 &&
         LinearFtueBooksController::IsLinearFtueLevelMode(level.CurrentLevelMode()) &&
         ResultGachaUI::Instance()->NextUnlockGachaLevel() != -1;
}

void AnnounceCollection(GameController* level) {
  DelayedCall(level, CollectionPopupDelay, [level] {
    GachaCollectionUnlockedPopupUIController::Instance()->Show(level->CurrentLinearLevel(),
                                                               {level, EnableInput});
  });
}

/// Answers whether a new collection's popup is coming, which then gives the input back itself.
Task<bool> ShowCollectionProgressRoutine(GameController* level) {
  // Example: with the next unlock at position 10, a first win at 10 turns input off and passes on
  // the popup callback. A replay of 10, or a win at 9, shows the progress without either and
  // returns false.
  const bool isUnlocking =
      level->IsFirstTimePlayLevel() &&
      level->CurrentLinearLevel() == ResultGachaUI::Instance()->NextUnlockGachaLevel();
  Callback<> onShown;
  if (isUnlocking) {
    TibController::Instance()->DisableInput();
    onShown = {level, [level] { AnnounceCollection(level); }};
  }
  co_await WaitSeconds(ProgressStepSeconds);
  ResultGachaUI::Instance()->ShowGachaCollectionUnlockProgressUI(std::move(onShown));
  co_await WaitSeconds(ProgressStepSeconds);
  co_return isUnlocking;
}

/// Answers the same.
Task<bool> ShowLinearTeaserRoutine(GameController* level) {
  if (level->IsDaily()) {
    ResultGachaUI::Instance()->ShowConfettiBurst();
    co_await WaitSeconds(StepSeconds);
  }
  // Decided once, ahead of the waits, so that the setup before the heading and the progress step
  // after it go together.
  const bool hasProgress = ShowsCollectionProgress(*level);
  if (hasProgress) ResultGachaUI::Instance()->SetupGachaProgressResultUI();
  co_await ShowLinearHeadingRoutine();
  // Without progress to show, the second routine is not started and the answer is false, which
  // leaves the caller to enable input.
  const bool isInputHeld = hasProgress && co_await ShowCollectionProgressRoutine(level);

  InGameUIController& hud = *InGameUIController::Instance();
  hud.HideShadowDownloadImageButton();
  hud.ShowDownloadButton();
  hud.MoveDownloadImageButton(/*moveIn=*/true);
  co_return isInputHeld;
}

/// Tells the menu which book of the linear sequence to animate.
void FlagLinearLevel(const GameController& level) {
  const int position = SaturateToInt(level.CurrentLinearLevel());
  // A position of zero or less means the level is outside the sequence, so neither flag is set.
  if (position <= 0) return;
  level.IsFirstTimePlayLevel() ? UserData::SetFlagAnimateNextLevel(position)
                               : UserData::SetFlagAnimateReplayedLevel(position);
}

void ShowClassicScreen(const GameController& level, Callback<> onShown) {
  ResultUIController& screen = *ResultUIController::Instance();
  const LevelMode& mode = level.CurrentLevelMode();
  screen.SetIsNewLevelAvailable(!LevelCatalogue::IsLastLevel(mode) &&
                                !LevelCatalogue::IsAllLevelComplete(mode));
  // Without metadata the screen still opens, but its thumbnail and title are not set here.
  if (const LevelMetadata* metadata = level.Metadata()) {
    screen.SetBookThumbnail(metadata->thumbnailColored);
    screen.SetBookTitle(metadata->title);
    if (level.IsDaily()) screen.ChangeTextCompletedToDaily();
  }
  screen.Show(std::move(onShown));
}

}  // namespace

// Event levels keep off the linear screen even while the linear sequence is on.
bool UsesLinearScreen(const GameController& level) {
  return GameController::IsLinearFTUEEnabledOnStart() && !level.IsGameControllerEventType();
}

void BindConfetti(GameController& level) {
  ResultUIController::Instance()->onConfettiShown.Connect(&level, VibrationController::Haptic);
}

void BindButtons(GameController& level) {
  ResultUIController& screen = *ResultUIController::Instance();
  screen.onButtonNextClicked.Connect(&level, [&level] { level.Exit().GoToNextLevel(); });
  screen.onButtonRateClicked.Connect(&level, Rate);
}

// Makes the same choice as ShowResultUI. The weekly screen is not considered, because OnWin sets
// up no reward for a weekly game.
void SetReward(const GameController& level, std::shared_ptr<const RewardSO> reward) {
  if (UsesLinearScreen(level)) {
    ResultGachaUI::Instance()->SetReward(std::move(reward));
  } else {
    ResultUIController::Instance()->SetReward(std::move(reward));
  }
}

Routine OfferResultRoutine(GameController* level) {
  // A Daily outside the linear sequence gets no result button: its screen opens straight away, and
  // the screen's callback enables input.
  if (level->IsDaily() && !GameController::IsLinearFTUEEnabledOnStart()) {
    co_return ShowResultUI(*level);
  }
  const bool isLinear = UsesLinearScreen(*level);
  const bool isInputHeld = isLinear && co_await ShowLinearTeaserRoutine(level);

  InGameUIController::Instance()->ShowResultButton();
  InGameUIController::Instance()->MoveResultButton(/*moveIn=*/true);
  // When a collection popup is coming, enabling input here would let the player tap before it
  // appears; the popup was handed EnableInput for that purpose.
  if (!isInputHeld) EnableInput();
  CameraController::Instance()->SetInputEnabled(!isLinear);
}

// Each of the three steps waits 0.251 seconds, so the heading takes about 0.75 seconds before the
// caller goes on.
Routine ShowLinearHeadingRoutine() {
  InGameUIController::Instance()->ShowResultOverlay();
  co_await WaitSeconds(StepSeconds);
  ResultGachaUI::Instance()->ShowRibbon();
  co_await WaitSeconds(StepSeconds);
  ResultGachaUI::Instance()->ShowThumbnail();
  co_await WaitSeconds(StepSeconds);
}

void ShowResultUI(GameController& level) {
  FlagLinearLevel(level);
  // Done before any of the three screens opens, since the hold placed by the win applies whichever
  // one follows.
  LevelRewards::ReleaseHeldCounters();

  // One callback serves all three branches and is moved into the one taken. Whatever the screen,
  // it enables input, and it asks for a review only after a Normal level.
  Callback<> onShown(&level, [&level] {
    if (level.CurrentLevelMode() == LevelMode::Normal) InAppReviewController::Instance()->Request();
    EnableInput();
  });
  // The weekly test comes first, so a weekly game gets its own screen even where the linear test
  // would also hold.
  if (level.IsWeeklyLeaderboardEnabled()) {
    level.Weekly().ShowWeeklyResultUI(std::move(onShown));
  } else if (UsesLinearScreen(level)) {
    ResultGachaUI::Instance()->Show(std::move(onShown));
  } else {
    ShowClassicScreen(level, std::move(onShown));
  }
}

void ReportNextTap(const GameController& level, std::string_view name, int lastPosition) {
  using Chain = LinearFtueBooksController;
  const LevelMode& mode = level.CurrentLevelMode();
  if (!GameController::IsLinearFTUEEnabledOnStart() || !Chain::IsLinearFtueLevelMode(mode)) return;
  const int64_t position = Chain::GetLinearLevel(mode, level.CurrentLevel());
  // Replays and later positions send nothing. With lastPosition 5 and the name "result", a first
  // play at position 3 reports "result_3", while position 6 is skipped.
  if (position > lastPosition || !level.IsFirstTimePlayLevel()) return;
  const EventData mission{{"mission_type", mode.MissionName()},
                          {"mission_name", level.Metadata() ? level.Metadata()->title : ""},
                          {"mission_id", Chain::GetMissionID(mode, level.CurrentLevel())},
                          {"mission_attempt", 1}};
  OrvoAnalytics::UiInteraction("next", std::string(name) + "_" + std::to_string(position), {}, {},
                               {{"mission_data", mission}});
}

void Rate() {
  const std::string& url = AppController::Instance()->RateUrl();
  // With no address configured, the button does nothing.
  if (!url.empty()) Browser::Get().OpenUrl(url);
}

void ShowComingSoonPopUp() {
  Alerts::Get().Present(
      {.title = "Coming Soon",
       .message = "You've reach the end for now, but don't worry more pages are coming very soon",
       .actions = {{.label = "Close"}}});
}

}  // namespace peel::LevelResults
