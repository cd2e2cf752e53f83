/*
 * Offers free hints to a player who sits idle in the first normal level with no hints or compasses
 * left. ArmWhenPlayBegins decides once whether the level qualifies and connects the actions that
 * restart the idle countdown. Update runs that countdown and shows the popup, whose button leads
 * to GetRewardHint. A saved mark ends the offer for good once the gift is given.
 */
#include "tutorials/getting_stuck_popup_controller.h"

#include "core/levels/level.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/base/clock.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/level_parts.h"
#include "tutorials/getting_stuck_popup_ui_controller.h"

namespace peel {
namespace {

/// The hints of the gift, before they are doubled.
constexpr int BaseHints = 1;
constexpr int GiftFactor = 2;

}  // namespace

// Takes the undoubled reward and multiplies it here, so callers must not double it themselves.
GettingStuckPopupController::GettingStuckPopupController(RewardPtr reward,
                                                         Ref<GettingStuckPopupUIController> popup)
    : rewardHint(RewardSO::Multiply(*reward, GiftFactor)), gettingStuckPopupUIController(popup) {}

// The popup is told 1 * 2 = 2 hints, the same number the constructor arrives at, so the amount
// shown and the amount paid agree.
void GettingStuckPopupController::AddTo(Node& root) {
  const RewardPtr reward = std::make_shared<RewardPowerUpSO>(PowerupType::Hint, BaseHints);
  GettingStuckPopupUIController& popup =
      GettingStuckPopupUIController::AddTo(root, BaseHints * GiftFactor);
  root.AddChild("GettingStuckPopupController").Add<GettingStuckPopupController>(reward, popup);
}

bool GettingStuckPopupController::HasReceivedHint() {
  return SecurePrefs::GetBool(PrefsHasShownGettingStuckPopup);
}

void GettingStuckPopupController::OnWake() {
  idleDuration = DefaultIdleDuration;
  gettingStuckPopupUIController->OnButtonGetClicked = [this] { GetRewardHint(); };
}

void GettingStuckPopupController::OnStart() { StartRoutine(ArmWhenPlayBegins()); }

Routine GettingStuckPopupController::ArmWhenPlayBegins() {
  co_await WaitUntil([] {
    const Ref<GameController> level = GameController::Instance();
    return level && level->HasSimulationStarted();
  });
  GameController& level = *GameController::Instance();
  // Qualifies only level 1 of the normal mode, and only while it has no score above zero.
  shouldShowPopupInThisLevel = level.CurrentLevelMode() == LevelMode::Normal &&
                               level.CurrentLevel() == 1 &&
                               Level::GetScore(LevelMode::Normal, 1) <= 0;
  level.onPlacedStickersCountChanged.Connect(this, [this](int) { ResetIdleDuration(); });
  InGameUIController& hud = *InGameUIController::Instance();
  for (const Ref<PowerupUI>& button : {hud.PowerUpCompass(), hud.PowerUpHint()}) {
    button->onPowerupClicked.Connect(this, [this] { ResetIdleDuration(); });
  }
}

// A missing level counts as blocked. So does owning a single hint or compass.
bool GettingStuckPopupController::IsBlocked() const {
  const Ref<GameController> found = GameController::Instance();
  if (!found) return true;
  const GameController& level = *found;
  return level.IsGamePaused() || level.Tutorial().isTutorialRunning ||
         level.HasSimulationCompleted() || !level.HasSimulationStarted() ||
         level.PlacedStickersCount() < MinimumPlacedStickers || level.IsAnyPowerupActive() ||
         UserData::Powerup(PowerupType::Hint) > 0 || UserData::Powerup(PowerupType::Compass) > 0;
}

void GettingStuckPopupController::Update() {
  GettingStuckPopupUIController& popup = *gettingStuckPopupUIController;
  // Returning here leaves idleDuration as it was, so a pause suspends the countdown and does not
  // restart it. A popup still open when the level is completed is closed.
  if (IsBlocked()) {
    const Ref<GameController> level = GameController::Instance();
    if (level && level->HasSimulationCompleted() && popup.IsShowing()) popup.Hide();
    return;
  }
  if (!shouldShowPopupInThisLevel || HasReceivedHint() || popup.IsShowing()) return;
  idleDuration -= Clock::Get().DeltaTime();
  if (idleDuration > 0) return;
  popup.Show();
  // A popup closed without taking the gift comes back only after another full idle period.
  idleDuration = DefaultIdleDuration;
}

void GettingStuckPopupController::GetRewardHint() {
  // The hints and the mark that they were given reach the disk in one save; a second tap, or the
  // popup at a later launch, finds the mark and pays nothing.
  Grant("getting_stuck_hints")
      .Once(PrefsHasShownGettingStuckPopup)
      .Give([reward = rewardHint] { reward->Claim(); })
      .Then([self = Ref<GettingStuckPopupController>(this)] {
        // The controller may be gone by the time the save is done, so its ref is checked first.
        // The reward is captured separately and does not depend on it.
        if (self) self->ShowHintsGiven();
      })
      .Commit();
}

// Purely visual, as the hints are already claimed. The steps are chained by callbacks: the reward
// is spawned from Hide's callback, and the powerups' forced disabling is revoked from the spawn's
// own.
void GettingStuckPopupController::ShowHintsGiven() {
  gettingStuckPopupUIController->Hide([this] {
    InGameUIController::Instance()->SpawnReward(
        rewardHint.get(), Vec2(0), 1,
        {this, [] { InGameUIController::Instance()->RevokeForceDisableAllPowerUps(); }});
  });
}

}  // namespace peel
