#include "ads/blimp/blimp_controller.h"

#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/util/screen_utils.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr Vec2 CollectButtonPosition{0, 415};

}  // namespace

void BlimpController::AddTo(Node& root) {
  root.AddChild("Blimp").Add<BlimpController>(BlimpSettings::Load());
}

bool BlimpController::IsEnabledFor(const GameController& level, const BlimpSettings& settings,
                                   bool hideBlimp) {
  if (hideBlimp) return false;
  if (level.IsGameControllerEventType()) return true;
  // The selected level, since the level may not have opened yet when the blimp is enabled.
  const std::string& mode = Level::SelectedType();
  for (const LevelMode* always :
       {&LevelMode::Hard, &LevelMode::Premium, &LevelMode::Vip, &LevelMode::Member}) {
    if (mode == always->id) return true;
  }
  return mode == LevelMode::Normal.id && Level::GetSelected(mode) >= settings.startAtLevel;
}

void BlimpController::OnWake() { Restart(); }

void BlimpController::OnEnable() {
  if (hasCheckedEnabled) return;
  hasCheckedEnabled = true;
  isEnabled =
      IsEnabledFor(*GameController::Instance(), settings, AppController::Instance()->HideBlimp());
}

void BlimpController::Restart() {
  state = BlimpState::OffStage;
  isVisible = isMoving = isCountIdle = false;
  durationOffStageCount = settings.durationOffStage;
  durationInStageCount = settings.durationInStage;
}

void BlimpController::ForceHide() {
  isClickable = false;
  isVisible = false;
}

float BlimpController::RandomIdleWait() const {
  return static_cast<float>(
      Random::Shared().Range(settings.durationIdleMin, settings.durationIdleMax));
}

void BlimpController::Update() {
  const GameController& level = *GameController::Instance();
  if (level.IsFinished() || !isEnabled) return;
  // Applied also while paused, so that it overrides what a pause set.
  isClickable = !level.CurrentNestedBook();
  if (isPaused) return;
  const float delta = Clock::Get().DeltaTime();
  if (state == BlimpState::OffStage) {
    if (!isMoving && !(isShowingBlimp && isPreventShowingBlimp)) {
      durationOffStageCount -= delta;
      if (durationOffStageCount <= 0) {
        durationOffStageCount = settings.durationOffStage;
        Enter();
      }
    }
  }
  if (state == BlimpState::InStage) {
    durationInStageCount -= delta;
    if (durationInStageCount <= 0) {
      durationInStageCount = settings.durationInStage;
      Leave();
    } else if (isCountIdle && !isMoving) {
      durationIdleCount -= delta;
      if (durationIdleCount <= 0) {
        durationIdleCount = RandomIdleWait();
        IdleMove();
      }
    }
  }
}

void BlimpController::Enter() {
  isVisible = true;
  state = BlimpState::InStage;
  isCountIdle = true;
  durationIdleCount = RandomIdleWait();
  idleMoves = 0;
}

void BlimpController::Leave() {
  state = BlimpState::OffStage;
  isCountIdle = false;
  isVisible = false;
}

// ---- The tap

void BlimpController::Blimp_OnClick() {
  AppController::Instance()->ShowRewardedAd(Placement,
                                            {this, [this] {
                                               Pay();
                                               return UserData::GetAccumulatedRewards(Placement);
                                             }});
}

void BlimpController::Pay() {
  InGameUIController& hud = *InGameUIController::Instance();
  hud.PausePowerUpUpdateUI();
  const RewardPtr reward = settings.reward;
  const Vec2 from = VectorUtils::ToScreenPoint(GetNode().WorldPosition());
  RewardPopupOptions options({reward});
  options.buttonParentPos = CollectButtonPosition;
  options.OnBeforeShow = {GameController::Instance().Get(), &GameController::PauseGame};
  options.OnHideComplete = {this, [reward, from](bool /*wasMultiplied*/) {
                              GameController::Instance()->UnpauseGame();
                              InGameUIController& hud = *InGameUIController::Instance();
                              const auto& hint = *reward->As<RewardPowerUpSO>();
                              hud.PowerUp(hint.Type())->ShowCurrencyAmount();
                              hud.SpawnRewardPowerUp(
                                  hint, from, hint.Amount(),
                                  {&hud, [&hud] { hud.ResumePowerUpUpdateUI(); }});
                            }};
  RewardPopupController::Instance()->Show(options);
  Restart();
}

void BlimpController::IdleMove() { ++idleMoves; }

}  // namespace peel
