// The event level's start, its milestones and its win.

#include "core/player/user_data.h"
#include "engine/routine/waits.h"
#include "events/level/event_in_game_ui.h"
#include "events/level/event_popup_info_ui.h"
#include "events/level/event_progress_bar_ui.h"
#include "events/level/event_reward_popup_ui_controller.h"
#include "events/level/event_reward_rows.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "events/seasonal/milestone.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/ad_break_wait.h"
#include "puzzle/flow/level_preview.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/level_parts.h"
#include "puzzle/reveal/paint_controller.h"
#include "puzzle/reveal/win_reveal.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

// The win's pacing: StartDelay, ConfettiSeconds and RainSeconds are waited in turn, 3.6 seconds in
// all before the painted finale, ad breaks aside.
constexpr float StartDelay = 1;
constexpr float ConfettiSeconds = 0.8f;
constexpr float RainSeconds = 1.8f;
constexpr float BarSlideSeconds = 0.5f;
constexpr float PaintScaleMultiplier = 2;
constexpr float PaintScaleSpeed = 5;
constexpr float PaintDistance = 0.1f;
constexpr float FinaleCameraSeconds = 2;
constexpr float AfterPaintSeconds = 0.5f;
constexpr float PostWinSeconds = 0.75f;

InGameUIController& Hud() { return *InGameUIController::Instance(); }
EventInGameUI& Bar() { return *EventInGameUI::Instance(); }
EventPopupInfoUI& Info() { return Bar().EventPopupInfo(); }

}  // namespace

void GameControllerEvent::OnStart() { StartRoutine(StartRoutineOfEvent()); }

// Must run before anything else asks about milestones, because the id and the targets set here are
// what those lookups use. Rewards are paid only while the event is on, and not for the first
// year's book once the first event has ended, even if a later year's event is running.
void GameControllerEvent::DecideRewardEligibility() {
  const peel::EventController& event = *EventController();
  const std::string year = Year();
  canGetRewardMilestone =
      event.IsEventOngoing() && !(year == event.StartEventYear() && event.IsFirstEventEnded());
  Milestone& milestone = EventMilestone();
  milestone.ChangeMileStoneId(MilestoneIdOf(event, year));
  milestone.SetTargetPoints(event.RewardTargetPoints());
  // Of ten milestones the last has index 9; once it is claimed nothing is left to earn. The empty
  // count is tested first, so that -1 is not looked up.
  if (MilestoneCount() == 0 || milestone.IsClaimed(MilestoneCount() - 1)) {
    canGetRewardMilestone = false;
  }
  if (!canGetRewardMilestone) Bar().HideEventInGameUI();
}

Routine GameControllerEvent::StartRoutineOfEvent() {
  DecideRewardEligibility();
  PlaySpecificBGMOnStart();
  BeginLevel();
  if (!InitializeLevel()) co_return;
  SampleFeatureFlags();
  InitializeGeneralGameMechanic();
  SetupNormalGameMechanic();
  // The slots are live once the page is built, and a slot that the book hides waits for the
  // sticker that reveals it, so none is switched on here.
  if (CanGetRewardMilestone()) {
    MarkController::Instance()->SetCorrectPanelTarget(Bar().PanelEventCurrency());
    Hud().RemovePanelNoAdsUI();
  }
  Hud().SetIconTextBoard(CurrentGameMechanicMode());
  Hud().SetCurrentPlacedSticker(PlacedStickersCount());
  Hud().SetTargetPlacedSticker(MaxPlacedStickersCount());
  SetupEventBar();
  Missions().TrackMissionStart();
  co_await NextFrame();

  if (CanGetRewardMilestone()) {
    // The popup takes the last reached index, one before the current: 3 becomes 2, 0 becomes -1
    // for none, and -1, meaning all reached, becomes 9 of ten.
    const int current = EventMilestone().GetCurrentMilestoneIndex();
    Info().SetMilestoneReached(current < 0 ? MilestoneCount() - 1 : current - 1);
  }
  StartSimulation();
  co_await NextFrame();

  // The year's own board decides, not the first year's record of the same book.
  if (Progress().IsComplete()) ShowLevelAsPreview(*this);
  if (PlacedStickersCount() >= MaxPlacedStickersCount()) {
    Bar().HideEventInGameUI();
    Bar().PlayRain();
  }
  if (CanGetRewardMilestone()) OfferPendingRewards();
  Compass().ResumeAudioAd();
  PaintController::Instance()->Hide();
  Perks().InitializeSpecialItemPerks();
}

// Fills in the popup's targets and sets the bar to the stretch between the previous milestone and
// the next. With targets of 26 and 51 and 30 stickers placed, the bar gets 30 between 26 and 51;
// before the first milestone it starts from 0.
void GameControllerEvent::SetupEventBar() {
  if (!CanGetRewardMilestone()) return;
  const int count = MilestoneCount();
  const int current = EventMilestone().GetCurrentMilestoneIndex();
  EventProgressBarUI& bar = Bar().EventProgressBar();
  bar.SetInteractable(true);
  bar.ShowInfoMark();

  const auto& pouches = Info().Pouches();
  // Stops at the shorter of the two lists, since TargetOf throws past the last target.
  for (size_t i = 0; i < pouches.size() && static_cast<int>(i) < count; ++i) {
    pouches[i]->SetRequiredSticker(TargetOf(static_cast<int>(i)));
  }
  if (!Info().GiftBoxes().empty()) Info().GiftBoxes()[0]->SetRequiredSticker(TargetOf(count - 1));

  const auto placed = static_cast<float>(PlacedStickersCount());
  // All milestones are reached but the last is unclaimed, so the bar shows the final stretch, such
  // as 90 to 100, instead of asking for a target at -1.
  if (current < 0) {
    bar.SetProgress(placed, static_cast<float>(count > 1 ? TargetOf(count - 2) : 0),
                    static_cast<float>(TargetOf(count - 1)));
  } else {
    bar.SetProgress(placed, static_cast<float>(current > 0 ? TargetOf(current - 1) : 0),
                    static_cast<float>(TargetOf(current)));
  }
  if (current < 0 || current >= count - 1)
    bar.SetRewardType(EventProgressBarUI::RewardType::GiftBox);
}

void GameControllerEvent::OfferPendingRewards() {
  const Milestone& milestone = EventMilestone();
  const int count = MilestoneCount();
  const int current = milestone.GetCurrentMilestoneIndex();
  const bool isOngoing = EventController()->IsEventOngoing();
  const int placed = PlacedStickersCount();

  // The newest reached milestone is one before the current: with current 4 it is 3, with -1 it is
  // the last, and with 0 it becomes -1 and is skipped.
  const int last = current >= 0 ? current - 1 : count - 1;
  if (last >= 0 && isOngoing && placed >= TargetOf(last) && !milestone.IsClaimed(last)) {
    ShowReward(last);
  }
  // A win cut short before it marked the last milestone leaves that one current, though the full
  // board already meets its target.
  if (current == count - 1 && isOngoing && placed >= TargetOf(current) &&
      !milestone.IsClaimed(current)) {
    ShowReward(current);
  }
}

void GameControllerEvent::ShowReward(int milestone, Callback<> onComplete) {
  // Claimed before the prize is granted, in the same step: the prize's own save then holds both.
  const auto markClaimed = [this, milestone] {
    EventMilestone().SetClaimed(milestone);
    // A pending last reward may not have been marked reached yet, so the claim fills that in.
    if (!EventMilestone().HasReached(milestone)) EventMilestone().SetReached(milestone);
  };
  EventRewardPopupUIController::Instance()->ShowPopup(milestone, std::move(onComplete),
                                                      {this, markClaimed});
}

void GameControllerEvent::MarkReached(int milestone) {
  if (!EventMilestone().HasReached(milestone)) EventMilestone().SetReached(milestone);
  Info().SetMilestoneReached(milestone);
}

// The base call comes first so that PlacedStickersCount includes this sticker. With targets of 26
// and 51, the 26th sticker fills the bar from 0 to 26, marks milestone 0 reached, moves the bar to
// the stretch from 26 to 51 and opens the reward for 0. One call passes at most one milestone.
void GameControllerEvent::SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex,
                                                 bool animate) {
  GameController::SetStickerSlotToFilled(piece, stickerIndex, animate);
  if (!CanGetRewardMilestone()) return;

  const int count = MilestoneCount();
  const int current = EventMilestone().GetCurrentMilestoneIndex();
  const auto placed = static_cast<float>(PlacedStickersCount());
  EventProgressBarUI& bar = Bar().EventProgressBar();
  if (current >= 0 && current < count) {
    bar.SetProgress(placed, static_cast<float>(current > 0 ? TargetOf(current - 1) : 0),
                    static_cast<float>(TargetOf(current)));
  }
  // The last reward belongs to the win.
  if (PlacedStickersCount() >= MaxPlacedStickersCount()) return;
  // The -1 must be tested first, as TargetOf would throw on it.
  if (current < 0 || PlacedStickersCount() < TargetOf(current)) return;

  MarkReached(current);
  // Asked again because MarkReached has just moved it on. At -1 there is no next stretch, and
  // TargetOf(next - 1) would throw.
  const int next = EventMilestone().GetCurrentMilestoneIndex();
  if (next <= 0) return;
  bar.SetProgress(placed, static_cast<float>(TargetOf(next - 1)),
                  static_cast<float>(TargetOf(next)));
  if (next >= count - 1) bar.SetRewardType(EventProgressBarUI::RewardType::GiftBox);
  ShowReward(current);
}

// ---- The win

Routine GameControllerEvent::WinRoutine() {
  // Plays the win in a fixed order: confetti, rain, the painted finale, then the last reward if it
  // is unclaimed, and only then the result screen. OnWin has already committed the score, so what
  // is left to pay here is the milestone.
  Win().EndPlay();
  co_await WaitAroundAdBreak(StartDelay);

  SoundController::PlayResultConfettiSFX();
  Bar().PlayConfetti();
  co_await WaitSeconds(ConfettiSeconds);
  Bar().PlayRain();
  co_await WaitSeconds(RainSeconds);

  if (CanGetRewardMilestone()) Bar().HideEventInGameUIAnimation(BarSlideSeconds);
  PaintController& paint = *PaintController::Instance();
  paint.InitializePaintScaleMultiplier(PaintScaleMultiplier);
  paint.InitializePaintScaleSpeedAndDistance(PaintScaleSpeed, PaintDistance);
  co_await WinReveal::HandleNormalWinPaintRoutine(FinaleCameraSeconds,
                                                  [this] {
                                                    SoundController::Instance()->PlayCompleteSFX();
                                                    PlaySpecificSFXOnComplete();
                                                  },
                                                  {});
  co_await WaitSeconds(AfterPaintSeconds);

  // Input is given back before the reward and the result appear, and a running zoom-out is killed
  // so that it can't fight the player's own camera moves.
  TibController::Instance()->EnableInput();
  CameraController& camera = *CameraController::Instance();
  camera.SetInputEnabled(true);
  camera.KillZoomOutTween();
  if (CanGetRewardMilestone()) {
    // Reached but unclaimed before this play, the last milestone reads as all reached.
    int last = EventMilestone().GetCurrentMilestoneIndex();
    if (last < 0) last = MilestoneCount() - 1;
    if (!EventMilestone().IsClaimed(last)) {
      // The sticker that fills the board does not mark its milestone, since SetStickerSlotToFilled
      // returns on a full board, so it is marked here.
      MarkReached(last);
      // A pending reward from the start may still be open; the gift box waits for it.
      co_await WaitWhile([] { return EventRewardPopupUIController::Instance()->IsShowing(); });
      // The routine ends here and the popup's callback opens the result screen; opening it from
      // here would not wait for the popup.
      co_return ShowReward(last, {this, [this] {
                                    CameraController::Instance()->KillZoomOutTween();
                                    ShowPostWinInterface();
                                  }});
    }
  }
  if (IsLinearFTUEEnabledOnStart()) co_return co_await ShowLinearResultRoutine();
  ShowPostWinInterface();
}

Routine GameControllerEvent::ShowLinearResultRoutine() {
  // Input stays off while the heading plays and the buttons are set up. Afterwards the buttons
  // work but the camera stays locked.
  TibController::Instance()->DisableInput();
  co_await LevelResults::ShowLinearHeadingRoutine();
  Hud().HideShadowDownloadImageButton();
  Hud().ShowDownloadButton();
  Hud().MoveDownloadImageButton(/*moveIn=*/true);
  Hud().SetButtonResultOnClickListener({this, &GameControllerEvent::GoToMenu});
  Hud().ShowResultButton();
  Hud().MoveResultButton(/*moveIn=*/true);
  TibController::Instance()->EnableInput();
  CameraController::Instance()->SetInputEnabled(false);
}

void GameControllerEvent::ShowPostWinInterface() {
  // Play controls are cleared away as the interface starts to appear; the camera is freed only in
  // the completion callback.
  const auto onStart = [] {
    Hud().DisableButtonShop();
    Hud().HidePowerupButtons();
    Hud().HideTextBoard();
    Hud().ShowDownloadButton();
    Hud().MoveDownloadImageButton(/*moveIn=*/true);
  };
  const auto onComplete = [] {
    CameraController::Instance()->UpdateBoundaryAfterDelay();
    CameraController::Instance()->SetInputEnabled(true);
  };
  Hud().ShowInGameUIAfterEventLevelComplete(PostWinSeconds, {this, onStart}, {this, onComplete});
}

}  // namespace peel
