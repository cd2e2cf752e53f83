#include "puzzle/flow/level_win.h"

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
  TibController::Instance()->DisableInput();
  co_await WaitWhile([this] { return level.Nested().IsNestedBookRevealing(); });
  level.OnWin();
}

void LevelWin::OnWin() {
  // The score and the first completion's reward reach the disk in one save: a kill between two
  // saves would leave a scored level whose reward never comes again. The reports follow it.
  const bool isWeekly = level.IsWeeklyLeaderboardEnabled();
  GameController* const won = &level;
  Grant("level_win")
      .Give([this, isWeekly] {
        level.state.isFinished = true;
        if (level.Metadata()) RecordCompletion();
        level.Progress().isAllowedToSave = true;
        // The score that is sent is the one saved with the completion.
        isWeekly ? level.Weekly().AddBonusScore() : LevelRewards::OnWinSetupRewards(level);
      })
      .Then([won, isWeekly, isFirst = level.Metadata() && IsFirstCompletion()] {
        if (won->Metadata()) ReportCompletion(*won, isFirst);
        if (isWeekly) won->Weekly().SubmitFinalScore();
      })
      .Commit();
  level.StartRoutine(WinRoutine());
}

bool LevelWin::IsFirstCompletion() const {
  return Level::GetScore(level.CurrentLevelMode(), level.RecordNumber()) <= 0;
}

void LevelWin::RecordCompletion() const {
  const LevelMode& mode = level.CurrentLevelMode();
  const int64_t number = level.RecordNumber();
  const bool isFirstCompletion = IsFirstCompletion();
  if (level.FirstTime().HasFTUE()) UserData::MarkLevelFTUECompleted(mode, number);
  Level::Complete(mode, number, /*score=*/1, /*time=*/0);
  if (isFirstCompletion && !level.IsDaily()) AppController::SetIsNewLevelCompleted(true);
}

void LevelWin::ReportCompletion(const GameController& level, bool isFirstCompletion) {
  level.Missions().TrackMissionComplete();
  MissionReports::ReportCollectedMoney();
  if (!isFirstCompletion) return;
  if (level.CurrentLevelMode() == LevelMode::Normal) {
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
  if (!level.IsDaily()) co_await WaitSeconds(FinaleDelay - StartDelay);
  co_await FinaleRoutine();
  co_await LevelResults::OfferResultRoutine(&level);
}

Routine LevelWin::FinaleRoutine() {
  if (level.Page().HasComicStrips()) co_return co_await WinReveal::HandleComicStripsWinRoutine();
  if (level.IsDaily()) co_return co_await level.Reverse().FinaleRoutine(FinaleCameraSeconds);

  if (level.IsWeeklyLeaderboardEnabled()) co_await level.Weekly().CountUpBonusRoutine();
  co_await WinReveal::HandleNormalWinPaintRoutine(
      FinaleCameraSeconds, [] { SoundController::Instance()->PlayCompleteSFX(); },
      [] { CameraController::Instance()->KillZoomOutTween(); });
}

}  // namespace peel
