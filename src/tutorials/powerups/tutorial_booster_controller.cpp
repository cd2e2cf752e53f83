/*
 * Runs a power-up lesson from the start of play to the player's tap on the lifted button. OnStart
 * waits for the simulation, then the base's StartTutorial calls PlayTutorial, which freezes the
 * level and opens the gift popup; closing the popup leads to ShowGuide, and the tap to
 * StopTutorial. FreezeLevel and StopTutorial must mirror each other: the pause, the input switches
 * and the level's shared isTutorialRunning flag are set in one and undone in the other.
 */
#include "tutorials/powerups/tutorial_booster_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/levels/level_mode.h"
#include "core/save/remote_vars.h"
#include "core/theme/theme.h"
#include "core/util/screen_utils.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

constexpr int DefaultFreeAmount = 2;
constexpr float TapLabelGap = 0.1f;

GameController& TheLevel() { return *GameController::Instance(); }

}  // namespace

// Zero or a negative value cannot turn the gift off: 5 gives 5, while 0 and -3 both give 2.
int FreePowerupAmount(std::string_view remoteVariable) {
  const int amount = RemoteVars::Get<int>(remoteVariable);
  return amount > 0 ? amount : DefaultFreeAmount;
}

TutorialBoosterController::TutorialBoosterController(View view, PowerupType type)
    : view(view), reward(std::make_shared<RewardPowerUpSO>(type)) {}

// The base check comes first, so a lesson that is done or switched off returns before the level is
// touched. The running flag keeps this lesson from starting over another one. It also makes this
// true during the lesson itself, when CompleteTutorial therefore does nothing.
bool TutorialBoosterController::IsSkipTutorial() const {
  return IsBaseSkipTutorial() || TheLevel().Tutorial().isTutorialRunning ||
         (onlyRunAtLevelModeNormal && TheLevel().CurrentLevelMode() != LevelMode::Normal);
}

Ref<PowerupUI> TutorialBoosterController::SelectedPowerupUI() const {
  return InGameUIController::Instance()->PowerUp(reward->As<RewardPowerUpSO>()->Type());
}

// False while the gift is up, because FreezeLevel hides the overlay and ShowGuide brings it back.
bool TutorialBoosterController::IsGuideShowing() const {
  return view.canvas->IsActiveInHierarchy() && view.overlayParent->IsActiveInHierarchy() &&
         view.bubbleDetail->IsActiveInHierarchy();
}

void TutorialBoosterController::OnWake() {
  view.canvas->SetActive(false);
  view.overlayParent->SetActive(false);
}

void TutorialBoosterController::OnStart() { StartRoutine(StartWhenPlayBegins()); }

Routine TutorialBoosterController::StartWhenPlayBegins() {
  // The null test lets the wait begin before there is a level controller; IsSkipTutorial below
  // dereferences it without one.
  co_await WaitUntil([] {
    const Ref<GameController> level = GameController::Instance();
    return level && level->HasSimulationStarted();
  });
  // Asked once: a lesson that cannot play now waits for the next level.
  if (!IsSkipTutorial()) StartTutorial();
}

void TutorialBoosterController::PlayTutorial() {
  InGameUIController::Instance()->RevokeForceDisableAllPowerUps();
  FreezeLevel();
  ShowGift([this] { SetIsCompleted(true); });
  stopConnection = SelectedPowerupUI()->onPowerupClicked.Connect(this, [this] { StopTutorial(); });
  view.canvas->SetActive(true);
  // With the compass and the hint this makes IsCompleted true before the tap, so the lesson counts
  // as done even if the player never taps.
  SetIsCompleted(true);
}

void TutorialBoosterController::FreezeLevel() {
  view.overlayParent->SetActive(false);
  view.content->SetActive(true);
  GameController& level = TheLevel();
  // The pause comes first, so that it also stops what the running flag would leave alone.
  level.PauseGame(this);
  level.DisableTouchStickerInput();
  level.DisableStickerUIInput();
  CameraController::Instance()->SetInputEnabled(false);
  level.Tutorial().isTutorialRunning = true;
}

void TutorialBoosterController::ShowGift(std::function<void()> onClaim) {
  RewardPopupOptions options({RewardSO::CopyRewardWithNewAmount(*reward, RewardAmount())});
  options.isForceHideAmount = true;
  options.isShowTextDetail = true;
  options.textDetail = TextRewardPopupDetail();
  options.closeButtonText = "COLLECT";
  // With the gift, in the same save, so that a player who quits now is not given it again.
  options.OnClaim = {this, std::move(onClaim)};
  options.OnHideComplete = {this, [this](bool) { ShowGuide(); }};
  RewardPopupController::Instance()->Show(options);
}

void TutorialBoosterController::ShowGuide() {
  HandGestureController& hand = *HandGestureController::Instance();
  hand.GetNode().SetScale({-1, 1});
  for (const Ref<Node>& text : {view.textButtonTap, view.bubbleDetail}) {
    TweenShortcuts::ScaleIn(text, ui::PopInSeconds);
  }
  view.overlayParent->SetActive(true);

  Node& button = SelectedPowerupUI()->GetNode();
  // Three orders stack the guide: the dimmer's canvas at 10005, the button at 10010, the hand at
  // 10015. ReleaseLevel undoes the lift.
  Canvas::Lift(button, ButtonSortingOrder);
  hand.SetSortingOrder(HandSortingOrder);
  PlaceTapLabel();
  hand.AnimateTapSticker(VectorUtils::ToWorldPoint(ScreenRectOf(button).Center()));
}

/// Just above the button, wherever the bar has put it.
void TutorialBoosterController::PlaceTapLabel() const {
  // In world units: a button from y 100 to y 300 is 200 high, so the label goes to 300 + 200 * 0.1
  // = 320, centred on the button's x.
  const Rect button = SelectedPowerupUI()->GetNode().WorldRect();
  view.textButtonTap->SetWorldPosition(
      {button.Center().x, button.max.y + button.Size().y * TapLabelGap});
}

// Runs inside the button's click signal, and releases the pause with the same `this` that
// FreezeLevel gave to PauseGame.
void TutorialBoosterController::StopTutorial() {
  GameController& level = TheLevel();
  // While the flag still stands, so that the level leaves the controls to this.
  level.UnpauseGame(this);
  view.content->SetActive(false);
  level.Tutorial().isTutorialRunning = false;
  level.EnableTouchStickerInput();
  level.EnableStickerUIInput();
  CameraController::Instance()->SetInputEnabled(true);
  view.canvas->SetActive(false);
  HandGestureController::Instance()->HideIconHand();
  ReleaseLevel();
  HideGuideTexts();
}

void TutorialBoosterController::ReleaseLevel() {
  // std::exchange empties stopConnection before the disconnect runs, so the field never keeps a
  // connection that has been cut.
  SelectedPowerupUI()->onPowerupClicked.Disconnect(std::exchange(stopConnection, {}));
  Canvas::Lower(SelectedPowerupUI()->GetNode());
}

void TutorialBoosterController::HideGuideTexts() {
  view.bubbleDetail->SetActive(false);
  view.textButtonTap->SetActive(false);
}

}  // namespace peel
