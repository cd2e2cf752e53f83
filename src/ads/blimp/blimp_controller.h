#pragma once

#include "ads/blimp/blimp_settings.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class GameController;

enum class BlimpState { OffStage = 0, InStage = 1 };

/// The airship that drifts over a level every few minutes with a rewarded offer of a hint. It
/// waits off stage, comes on for a while, and moves between points in the top of the screen.
// Not yet built: its art, clickable sprite and flight (moving along curved paths between the
// points of BlimpPoints, turning to face them, bobbing, scaling in and out, and the off-stage
// point beside the book); the hint flies in from the blimp's node until the reward icon exists.
// No scene has one yet (BuildGame is to add it); the countdowns below decide when it enters,
// moves and leaves.
class BlimpController : public SceneSingleton<BlimpController> {
 public:
  static void AddTo(Node& root);

  explicit BlimpController(BlimpSettings settings) : settings(std::move(settings)) {}

  /// Whether this level has a blimp at all, decided when it is first enabled.
  static bool IsEnabledFor(const GameController& level, const BlimpSettings& settings,
                           bool hideBlimp);

  void Pause() {
    isPaused = true;
    isClickable = false;
  }
  void Resume() {
    isPaused = false;
    isClickable = true;
  }
  void ForceHide();
  /// Sends it off stage at once, to wait the full time before it comes back.
  void Restart();
  bool IsVisible() const { return isVisible; }
  bool IsShowingBlimp() const { return isShowingBlimp; }
  /// Held while an audio ad for a power-up plays with the blimp on screen.
  void SetIsPreventShowingBlimp(bool isPrevented) { isPreventShowingBlimp = isPrevented; }
  void SetClickable(bool isClickable) { this->isClickable = isClickable; }

  static constexpr const char* Placement = "power_up_hint_floating";
  /// A rewarded video for the hint it carries; with none ready the player is told and it stays.
  void Blimp_OnClick();

  BlimpState State() const { return state; }
  bool IsEnabled() const { return isEnabled; }
  bool IsPaused() const { return isPaused; }
  bool IsClickable() const { return isClickable; }
  float DurationOffStageCount() const { return durationOffStageCount; }
  float DurationIdleCount() const { return durationIdleCount; }
  /// Idle moves made on this visit; each picks a new target.
  int IdleMoves() const { return idleMoves; }

 private:
  void OnWake() override;
  void OnEnable() override;
  void Update() override;

  void Enter();
  void Leave();
  void IdleMove();
  float RandomIdleWait() const;
  void Pay();

  BlimpSettings settings;
  BlimpState state = BlimpState::OffStage;
  bool isVisible = false;
  bool isEnabled = false;
  bool hasCheckedEnabled = false;
  bool isPaused = false;
  bool isMoving = false;
  bool isCountIdle = false;
  bool isClickable = false;
  bool isShowingBlimp = true;
  bool isPreventShowingBlimp = false;
  float durationOffStageCount = 0;
  float durationInStageCount = 0;
  float durationIdleCount = 0;
  int idleMoves = 0;
};

}  // namespace peel
