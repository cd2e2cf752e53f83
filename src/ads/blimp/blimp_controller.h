#pragma once

#include "ads/blimp/blimp_settings.h"
#include "ads/blimp/blimp_view.h"
#include "core/animation/curve.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class GameController;

enum class BlimpState { OffStage = 0, InStage = 1 };

/// The airship that drifts over a level every few minutes with a rewarded offer of a hint. It
/// waits off stage, comes on for a while, and moves along curved paths between points in the top
/// of the screen, bobbing and turning to face where it goes.
class BlimpController : public SceneSingleton<BlimpController> {
 public:
  /// Adds it, with its picture, to a level scene.
  static void AddTo(Node& root);

  BlimpController(BlimpSettings settings, BlimpView view)
      : settings(std::move(settings)), view(view) {}

  /// Whether this level has a blimp at all, decided when it is first enabled.
  static bool IsEnabledFor(const GameController& level, const BlimpSettings& settings,
                           bool hideBlimp);

  void Pause();
  void Unpause();
  void ForceHide();
  /// Sends it off stage at once, to wait the full time before it comes back.
  void Restart();
  bool IsVisible() const { return isVisible; }
  bool IsShowingBlimp() const { return isShowingBlimp; }
  /// Held while an audio ad for a power-up plays with the blimp on screen.
  void SetIsPreventShowingBlimp(bool isPrevented) { isPreventShowingBlimp = isPrevented; }
  void SetClickable(bool isClickable);

  static constexpr const char* Placement = "power_up_hint_floating";
  /// A rewarded video for the hint it carries; with none ready the player is told and it stays.
  void Blimp_OnClick();
  void Blimp_OnVisible() { speed = settings.speedInScreen; }
  void Blimp_OnInvisible() { speed = settings.speedOffScreen; }

  /// The scaler grows from 1 to 2 as `value` goes from `min` to `max`.
  void Rescale(float min, float max, float value);
  /// The picture's width and height in world units.
  Vec2 BlimpSize() const;

  BlimpState State() const { return state; }
  bool IsEnabled() const { return isEnabled; }
  bool IsPaused() const { return isPaused; }
  bool IsClickable() const { return isClickable; }
  bool IsMoving() const { return isMoving; }
  float Speed() const { return speed; }
  float DurationOffStageCount() const { return durationOffStageCount; }
  float DurationIdleCount() const { return durationIdleCount; }
  /// Idle moves made on this visit; each picks a new target.
  int IdleMoves() const { return idleMoves; }
  const BlimpView& View() const { return view; }
  /// Where a drift ends, and where it leaves for.
  Vec2 RandomTargetPoint() const;
  Vec2 OffScreenPoint() const;
  Vec2 OffStagePoint() const;
  /// Where the whole blimp may be, in screen pixels from the bottom left.
  Rect FlightArea() const;

 private:
  void OnWake() override;
  void OnEnable() override;
  void Update() override;

  void Animate();
  void Enter();
  void Leave();
  void IdleMove();
  float RandomIdleWait() const;
  void Face(Vec2 target);
  enum class Leg { ComingOn, Drifting, Leaving };
  void Move(Vec2 start, Vec2 end, Leg leg);
  void KeepPathClear(bool isComingOn);
  void Fly(float seconds);
  void Arrive();
  void TurnOn(float seconds);
  /// Grows it in from nothing, or shrinks it away and hides it.
  void StartScaling(bool isGrowing);
  void ScaleOn(float realSeconds);
  void ResetRewardLayout();
  Vec2 DrawnPixelSize() const;
  void Pay();

  BlimpSettings settings;
  BlimpView view;
  Curve curve;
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
  float speed = 0;
  int idleMoves = 0;
  Vec2 flownScreen{0};
  bool isRetargetPending = false;
  /// The flight, the turn and the scaling in and out are played here rather than tweened, so that
  /// a new path, which comes every few seconds, allocates nothing: the buffers keep their room.
  struct Flight {
    std::vector<Vec2> path;
    /// The length of the path up to each of its points.
    std::vector<float> reach;
    float seconds = 0;
    float elapsed = 0;
    bool isUnderway = false;
    bool isLeaving = false;
  } flight;
  struct Turn {
    float direction = 1;
    float elapsed = 0;
    bool isUnderway = false;
  } turn;
  struct Scaling {
    Vec2 from{0};
    float elapsed = 0;
    bool isGrowing = false;
    bool isUnderway = false;
    /// Held by a pause that came while it was under way, as a paused tween is; one started
    /// later runs.
    bool isHeld = false;
  } scaling;
  // The layout that the bobbing and turning start from
  Vec2 initialIconScale{1}, initialIconPosition{0};
  Vec2 initialRewardIconScale{1}, initialRewardIconPosition{0};
  Vec2 initialAmountPosition{0}, initialAnchorPosition{0};
};

}  // namespace peel
