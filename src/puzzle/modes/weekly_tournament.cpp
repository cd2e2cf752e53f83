/*
 * Runs a level as a timed game: it deals the stickers in a shuffled order, ticks the game and
 * combo clocks each frame, scores drops, and leads to a loss or a result screen. SetupSpawnOrder
 * must run before SetupGame, because it decides isResumed, which picks the clock and the fate of
 * the scored mark. SaveTo writes the order with the score, the time and the revives, and a later
 * start knows the game again by that order. The mark in SecurePrefs, kept by book title, tells a
 * scored win from one that was cut off, and ScoreCutOffWins works from it and the saved records
 * with no level open.
 */
#include "puzzle/modes/weekly_tournament.h"

#include <numeric>

#include "core/framework/extensions.h"
#include "core/interaction/vibration_controller.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/util/randomizer.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/popups/revive_ui_controller.h"
#include "online/server_manager.h"
#include "online/weekly/weekly_result_ui_controller.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"
#include "puzzle/flow/ad_break_wait.h"
#include "puzzle/flow/level_exit.h"
#include "puzzle/flow/level_loss.h"
#include "puzzle/flow/level_win.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/application/feature_flags.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int RewardMoney = 500;
constexpr float BonusCountSeconds = 1;
// Set with the win of a weekly game, and cleared as a new game of that book begins.
constexpr std::string_view ScoredPrefix = "wl_scored_";

InGameUIController& Hud() { return *InGameUIController::Instance(); }

}  // namespace

// The flag is read once here, so a change to it while the level runs does not switch the mode.
WeeklyTournament::WeeklyTournament(GameController& level)
    : isOffered(FeatureFlags::IsWeeklyLeaderboardEnabled()), level(level) {}

// ---- Set-up

void WeeklyTournament::SetupSpawnOrder() {
  // Fills the list with 0 to count - 1, which both the comparison with the saved order and the
  // shuffle need.
  shuffledSpawnIndexList.resize(static_cast<size_t>(level.Page().StickerCount()));
  std::iota(shuffledSpawnIndexList.begin(), shuffledSpawnIndexList.end(), 0);
  const std::optional<LevelInfo>& saved = level.Progress().Loaded();
  // The saved order is taken only if it holds exactly this page's indexes. For a page of three,
  // {2, 0, 1} resumes, while {0, 1} or an order from a larger page starts a new shuffle.
  isResumed =
      saved && std::ranges::is_permutation(saved->shuffledSpawnIndexList, shuffledSpawnIndexList);
  if (isResumed) {
    shuffledSpawnIndexList = saved->shuffledSpawnIndexList;
  } else {
    Shuffle(shuffledSpawnIndexList);
  }
}

void WeeklyTournament::SetupGame() {
  const LevelInfo saved = level.Progress().Loaded().value_or(LevelInfo());
  // A mark left from the last game of this book would make the new game's win look scored already.
  if (!isResumed) SecurePrefs::DeleteKey(ScoredKey(level.Missions().Title()));
  // A game saved with no time left is still out of time: only a record of no weekly game (none,
  // or one begun while the tournaments were off) starts with a full clock.
  const bool hasClock = saved.gameTimer > 0 || isResumed;
  // A saved 120 goes on at 120. A saved 0 stays 0 when resumed, but becomes 300 when not. The
  // combo is not in the record, so it begins at 0.
  game = {.score = saved.score,
          .gameTimer = hasClock ? std::max(0.0f, saved.gameTimer) : WeeklyGame::DefaultGameTimer,
          .reviveCount = saved.reviveCount};

  // Filters a copy. The member must keep every index of the page, since SaveTo stores it and the
  // next load compares it with the full set.
  std::vector<int> inPlay = shuffledSpawnIndexList;
  std::erase_if(inPlay, [this](int index) {
    return level.Nested().IsNestedSticker(index) || level.Page().Set(index).isBuildSticker;
  });
  // Counts just what is dealt: 40 stickers with 6 nested ones and 1 build sticker make a goal of
  // 33. Must be read before inPlay is moved away below.
  level.Progress().maxPlacedStickersCount = static_cast<int>(inPlay.size());
  // A game is dealt in its shuffled order alone, whatever dealing the other levels have: groups go
  // by index, and would hand out the stickers of the nested books that this game has not.
  level.Tray().SetSpawnMode(SpawnMode::Immediate);
  level.Tray().SetDealingOrder(std::move(inPlay));
  ShowCombo();
}

void WeeklyTournament::SaveTo(LevelInfo& record) const {
  record.shuffledSpawnIndexList = shuffledSpawnIndexList;
  record.score = game.score;
  record.gameTimer = game.gameTimer;
  record.reviveCount = game.reviveCount;
}

void WeeklyTournament::BindResultScreen() const {
  const Ref<WeeklyResultUIController> screen = WeeklyResultUIController::Instance();
  if (!screen) return;
  screen->onButtonNextClicked.Connect(&level, [this] { level.Exit().GoToNextLevel(); });
  screen->onConfettiShown.Connect(&level, VibrationController::Haptic);
}

// Does not wait for the server. Until the answer is in, prevHighScore is 0, and ShowWeeklyResultUI
// passes on whatever it holds by then.
void WeeklyTournament::FetchPlayerScore() { level.StartRoutine(FetchPlayerScoreRoutine()); }

Routine WeeklyTournament::FetchPlayerScoreRoutine() {
  // With no record to beat, no score counts as a new best.
  prevHighScore = co_await ServerManager::GetPlayerScore(
      ServerManager::GetTournamentId(level.Missions().Title()), std::numeric_limits<int>::max());
}

// ---- Play

bool WeeklyTournament::AreClocksRunning() const {
  // One of these conditions is enough to stop both clocks, so a pause, a tutorial, a reveal or a
  // popup costs neither game time nor combo time. The pause that LoseRoutine sets also keeps later
  // frames from ticking at zero and starting another loss.
  return !level.IsGamePaused() && !level.Tutorial().isTutorialRunning &&
         !level.Nested().IsNestedBookRevealing() && !level.IsFinished() &&
         !level.HasSimulationCompleted() && !level.IsShowingInGameUI();
}

void WeeklyTournament::UpdateClocks() {
  if (!AreClocksRunning()) return;
  if (!game.Tick(Clock::Get().DeltaTime())) level.StartRoutine(LoseRoutine());
  ShowCombo();
}

// Hides the text at 0 but does not bring it back; OnStickerPlacedWeeklyTournament does that with
// the next drop.
void WeeklyTournament::ShowCombo() const {
  Hud().SetComboFillAmount(game.ComboFillAmount());
  if (game.comboMultiplier == 0) Hud().HideComboText();
}

void WeeklyTournament::UpdateWeeklyTournamentUI() const {
  Hud().SetScoreText(game.score);
  Hud().SetTimerText(game.FormattedTimer());
  Hud().SetComboFillAmount(Clamp01(game.comboTimer / game.DefaultComboTimer()));
}

void WeeklyTournament::StartTimerDisplay() {
  level.RestartRoutine(timerDisplay, TimerDisplayRoutine());
}

Routine WeeklyTournament::TimerDisplayRoutine() const {
  // Only shows the clock, which UpdateClocks runs. The loop ends at 0, so a revive has to start it
  // again.
  while (game.gameTimer > 0 && !level.HasSimulationCompleted()) {
    Hud().SetTimerText(game.FormattedTimer());
    if (game.IsTimeToWarn()) Hud().AnimateWarningTimerText();
    co_await WaitSeconds(1);
  }
}

void WeeklyTournament::OnStickerPlacedWeeklyTournament() {
  game.Place();
  ShowCombo();
  Hud().SetComboText(game.comboMultiplier);
  Hud().PulsateComboText();
  Hud().SetScoreText(game.score);
}

// Refreshes the whole display, since a miss can take time off and the timer text would otherwise
// lag by up to a second.
void WeeklyTournament::OnMiss() {
  game.Miss();
  SoundController::Instance()->ResetAudioSourcePitch();
  UpdateWeeklyTournamentUI();
}

// ---- Out of time

Routine WeeklyTournament::LoseRoutine() {
  level.PauseGame(this);
  level.StopPlay();
  // Cleared before the display is drawn, so that the bar empties now and a revived game starts
  // without a combo.
  game.comboMultiplier = 0;
  game.comboTimer = 0;
  UpdateWeeklyTournamentUI();
  co_await WaitAroundAdBreak(LevelLoss::PopupDelay);

  TibController::Instance()->EnableInput();
  // With the popup up, the level stays paused until WeeklyRevive; without one, the game is reset
  // and left.
  if (const auto popup = WeeklyRevivePopupUIController::Instance()) co_return popup->Show();
  level.Exit().ResetLevel();
  level.GoToMenu();
}

void WeeklyTournament::AddReviveTime() { game.Revive(); }

// AddReviveTime must come first: with the clock still at 0, the timer display would end at once.
// The pause is lifted with the same key, `this`, that LoseRoutine set it with.
void WeeklyTournament::WeeklyRevive() {
  level.UnpauseGame(this);
  level.ResumePlay();
  StartTimerDisplay();
  UpdateWeeklyTournamentUI();
  ReviveUIController::Instance()->Hide();
}

// ---- The win

std::string WeeklyTournament::ScoredKey(std::string_view title) {
  return std::string(ScoredPrefix) + Extensions::RemoveSpecialCharacters(title);
}

// Does not look at the page: a half-played resumed game answers true as well, so the caller must
// know that the last sticker is in.
bool WeeklyTournament::IsWonUnscored() const {
  return isResumed && !SecurePrefs::GetBool(ScoredKey(level.Missions().Title()));
}

// Not to be repeated for one win, as each call adds the bonus again; the mark is set here but
// tested by the callers' side. The sum stops at the limit of int instead of wrapping.
void WeeklyTournament::AddBonusScore(WeeklyGame& game, std::string_view title) {
  game.score = SaturatingAdd(game.score, game.CalculateBonusScore());
  SecurePrefs::SetBool(ScoredKey(title), true);
}

void WeeklyTournament::SubmitFinalScore(const std::string& title, int score) {
  ServerManager::Instance()->SubmitWLScore(title, score);
}

void WeeklyTournament::ScoreCutOffWins() {
  if (!FeatureFlags::IsWeeklyLeaderboardEnabled()) return;
  const LevelMode& normal = LevelMode::Normal;
  for (int64_t number = 1; number <= normal.Chapter().LevelCount(); ++number) {
    const LevelMetadata* metadata = normal.LoadMetadata(number);
    std::optional<LevelInfo> saved = UserData::FindLevel(normal, number);
    // A weekly game saves its order; a record without one is not a weekly game's.
    if (!metadata || !saved || saved->shuffledSpawnIndexList.empty()) continue;
    // Going on with a marked game would add its bonus a second time.
    if (SecurePrefs::GetBool(ScoredKey(metadata->title))) continue;
    if (!UserData::IsLevelCompleted(normal, number, /*isWeeklyLeaderboardEnabled=*/true)) continue;

    WeeklyGame game{
        .score = saved->score, .gameTimer = saved->gameTimer, .reviveCount = saved->reviveCount};
    // A level with first-time steps is never played this way.
    const WonLevel won{.mode = normal, .number = number, .weekly = &game, .title = metadata->title};
    // The saved game keeps the score that was sent, as a game won in play does.
    LevelWin::CommitWin(won,
                        [&] {
                          // Reads `game` when it is called, so points added through won.weekly
                          // before that reach the record too.
                          saved->score = game.score;
                          UserData::SaveLevel(normal, number, *saved);
                        },
                        {});
  }
}

// Expects the bonus to be in the score already and takes it off again for the start: a score of
// 400 with a bonus of 300 counts from 100 to 400. After a revive there is nothing to count.
Routine WeeklyTournament::CountUpBonusRoutine() const {
  if (game.reviveCount > 0) co_return;
  co_await Hud().AnimateCalculateFinalScore(
      game.gameTimer, SaturatingSubtract(game.score, game.CalculateBonusScore()), game.score,
      BonusCountSeconds);
}

// Without a result screen it goes to the menu, and onShown is not called. Missing metadata leaves
// out only the picture and the title.
void WeeklyTournament::ShowWeeklyResultUI(Callback<> onShown) const {
  const Ref<WeeklyResultUIController> screen = WeeklyResultUIController::Instance();
  if (!screen) return level.GoToMenu();
  if (const LevelMetadata* metadata = level.Metadata()) {
    screen->SetBookThumbnail(metadata->thumbnailColored);
    screen->SetBookTitle(metadata->title);
  }
  screen->Show(game.score, prevHighScore, RewardMoney, std::move(onShown));
}

}  // namespace peel
