/*
 * Turns a finished level into a saved win, then plays it out on screen. WinWhenNestedBookIsDone
 * reaches OnWin only when no nested book is still revealing. OnWin commits the completion, score
 * and reward as one grant, with the reports after it, and then starts WinRoutine. That routine
 * stops play, waits around ad breaks, runs the finale that fits the level and hands over to
 * LevelResults. The win is therefore committed before its presentation starts.
 */
#include "puzzle/flow/level_win.h"

#include <memory>
#include <optional>

#include "core/levels/level.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "level_ui/gift/secret_gift_ui_controller.h"
#include "level_ui/input/instruction_tap_sticker_ui.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/ad_break_wait.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/flow/level_rewards.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/reverse_mechanic.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/reveal/win_reveal.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float DailyStartDelay = 0.5f;
constexpr float StartDelay = 1;
constexpr float FinaleDelay = 1.8f;

}  // namespace

void LevelWin::WinWhenNestedBookIsDone() {
  if (level.Nested().IsNestedBookRevealing()) {
    level.StartRoutine(WaitForNestedBookRoutine());
  } else {
    level.OnWin();
  }
}

Routine LevelWin::WaitForNestedBookRoutine() {
  // Turned off for the wait, so that the player cannot act between the last move and the win.
  TibController::Instance()->DisableInput();
  co_await WaitWhile([this] { return level.Nested().IsNestedBookRevealing(); });
  level.OnWin();
}

void LevelWin::OnWin() {
  const bool isWeekly = level.IsWeeklyLeaderboardEnabled();
  // Gathers what CommitWin needs, so the commit works from this record and not from the
  // controller. The weekly pointer is null for other games, and that is how the later steps tell
  // them apart.
  const WonLevel won{.mode = level.CurrentLevelMode(),
                     .number = level.RecordNumber(),
                     .hasMetadata = level.Metadata() != nullptr,
                     .hasFTUE = level.FirstTime().HasFTUE(),
                     .isDaily = level.IsDaily(),
                     .weekly = isWeekly ? &level.Weekly().Game() : nullptr,
                     .title = level.Missions().Title()};
  GameController* const played = &level;
  CommitWin(
      won,
      [this, isWeekly] {
        level.state.isFinished = true;
        level.Progress().isAllowedToSave = true;
        // A weekly game pays no level reward: its score is what it wins.
        if (!isWeekly) LevelRewards::OnWinSetupRewards(level);
      },
      [played, hasMetadata = won.hasMetadata] {
        // A level without metadata records no completion either, so there is no mission to report.
        if (!hasMetadata) return;
        played->Missions().TrackMissionComplete();
        MissionReports::ReportCollectedMoney();
      });
  level.StartRoutine(WinRoutine());
}

void LevelWin::CommitWin(const WonLevel& won, std::function<void()> give,
                         std::function<void()> then) {
  // The score and the first completion's reward reach the disk in one save: a kill between two
  // saves would leave a scored level whose reward never comes again. The reports follow it.
  const bool isFirst = won.hasMetadata && IsFirstCompletion(won);
  // The score that is sent is the one saved with the completion.
  auto sent = std::make_shared<int>(0);
  Grant("level_win")
      .Give([&won, sent] {
        if (won.hasMetadata) RecordCompletion(won);
        if (!won.weekly) return;
        // The bonus is added before the score is copied, so the number sent includes it. The
        // shared integer carries it from this step to the submitting step, which has its own copy
        // of the pointer.
        WeeklyTournament::AddBonusScore(*won.weekly, won.title);
        *sent = won.weekly->score;
      })
      .Give(give ? std::move(give) : [] {})
      .Then(then ? std::move(then) : [] {})
      .Then([mode = &won.mode, isFirst] {
        if (isFirst) ReportFirstCompletion(*mode);
      })
      .Then([sent, title = won.weekly ? std::optional(won.title) : std::nullopt] {
        // The title is present only for a weekly game, so other wins submit nothing.
        if (title) WeeklyTournament::SubmitFinalScore(*title, *sent);
      })
      .Commit();
}

// A score above zero marks a completed level, and RecordCompletion writes a score of 1. The
// question must therefore be asked before recording: afterwards even a first win would look like a
// replay.
bool LevelWin::IsFirstCompletion(const WonLevel& won) {
  return Level::GetScore(won.mode, won.number) <= 0;
}

void LevelWin::RecordCompletion(const WonLevel& won) {
  const bool isFirstCompletion = IsFirstCompletion(won);
  if (won.hasFTUE) UserData::MarkLevelFTUECompleted(won.mode, won.number);
  Level::Complete(won.mode, won.number, /*score=*/1, /*time=*/0);
  // Neither a replay nor a Daily raises the new-level flag.
  if (isFirstCompletion && !won.isDaily) AppController::SetIsNewLevelCompleted(true);
}

void LevelWin::ReportFirstCompletion(const LevelMode& mode) {
  if (mode == LevelMode::Normal) {
    AppController::Instance()->TrackMilestoneLevelComplete();
  } else {
    AppController::Instance()->TrackAnalyticsMissionComplete();
  }
}

void LevelWin::EndPlay() const {
  AppController::Instance()->PauseAudioAd();
  if (const auto gift = SecretGiftUIController::Instance()) gift->HideSecretGift(/*withAnim=*/true);
  level.StopPlay();
}

void LevelWin::DisableAllStickerShineEffect() const {
  for (const StickerSet& set : level.MainBook()->stickerSets) {
    const Ref<StickerPiece> piece = set.stickerSlot->GetStickerPiece();
    // Only sets with a nested book whose placed piece is still shining are touched. An empty slot
    // is passed over, and a stopped piece gets the set's final sprite for the finale.
    if (!set.nestedBook || !piece || !piece->IsPlayingShineEffect()) continue;
    piece->StopShineEffect();
    piece->ChangeSprite(set.final);
  }
}

Routine LevelWin::WinRoutine() {
  EndPlay();
  DisableAllStickerShineEffect();
  const Ref<InstructionTapStickerUI> instruction = InstructionTapStickerUI::Instance();
  if (instruction->IsVisible()) instruction->Hide();

  co_await WaitAroundAdBreak(level.IsDaily() ? DailyStartDelay : StartDelay);
  // A Daily starts its finale after 0.5 seconds. Other levels wait 1 second and then 0.8 more, 1.8
  // in all, and the ad break checks surround only the first part.
  if (!level.IsDaily()) co_await WaitSeconds(FinaleDelay - StartDelay);
  co_await FinaleRoutine();
  co_await LevelResults::OfferResultRoutine(&level);
}

// The order of the tests sets the priority: comic strips replace every other finale, including the
// weekly bonus count, and a Daily has its own. Only what remains reaches the paint finale, where a
// weekly game counts up its bonus first.
Routine LevelWin::FinaleRoutine() {
  if (level.Page().HasComicStrips()) co_return co_await WinReveal::HandleComicStripsWinRoutine();
  if (level.IsDaily()) co_return co_await level.Reverse().FinaleRoutine(FinaleCameraSeconds);

  if (level.IsWeeklyLeaderboardEnabled()) co_await level.Weekly().CountUpBonusRoutine();
  co_await WinReveal::HandleNormalWinPaintRoutine(
      FinaleCameraSeconds, [] { SoundController::Instance()->PlayCompleteSFX(); },
      [] { CameraController::Instance()->KillZoomOutTween(); });
}

}  // namespace peel
