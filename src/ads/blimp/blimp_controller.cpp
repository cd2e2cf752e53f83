#include "ads/blimp/blimp_controller.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "ads/blimp/blimp_points.h"
#include "core/animation/tween_shortcuts.h"
#include "core/interaction/clickable_sprite.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "core/util/screen_utils.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "engine/ui/inspection.h"
#include "level_ui/hud/hud_view.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/board/background.h"
#include "puzzle/board/book.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr Vec2 CollectButtonPosition{0, 415};
constexpr float ScaleSeconds = 0.25f;
constexpr float TurnSeconds = 0.5f;
constexpr float TurnOvershoot = 2;
/// How far beside the page it waits when the page has no border.
constexpr float OffStageGap = 4;

Camera& MainCamera() { return *Camera::Main(); }

Vec2 ScreenSize() { return MainCamera().PixelSize(); }

}  // namespace

void BlimpController::AddTo(Node& root) {
  Node& node = root.AddChild("BlimpController");
  node.Add<BlimpController>(BlimpSettings::Load(), BuildBlimpView(node));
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

void BlimpController::OnWake() {
  speed = settings.speedOffScreen;
  // Under the cover that loads the level, rather than when the blimp first comes on.
  flight.path.reserve(curve.poinCounts);
  flight.reach.reserve(curve.poinCounts);
  Node& icon = view.icon->GetNode();
  initialIconScale = icon.Scale();
  initialIconPosition = icon.LocalPosition();
  initialRewardIconScale = view.rewardIcon->GetNode().Scale();
  initialRewardIconPosition = view.rewardIcon->GetNode().LocalPosition();
  initialAnchorPosition = view.textAmountAnchor->LocalPosition();
  initialAmountPosition = view.textAmount->GetNode().LocalPosition();
  view.clickable->onClick.Connect(this, &BlimpController::Blimp_OnClick);
  view.icon->onBecameVisible.Connect(this, &BlimpController::Blimp_OnVisible);
  view.icon->onBecameInvisible.Connect(this, &BlimpController::Blimp_OnInvisible);
  Restart();
}

void BlimpController::OnEnable() {
  if (hasCheckedEnabled) return;
  hasCheckedEnabled = true;
  isEnabled =
      IsEnabledFor(*GameController::Instance(), settings, AppController::Instance()->HideBlimp());
  view.rewardIcon->SetSprite(settings.reward->IconRewardItem());
  view.textAmount->SetText("x" + std::to_string(settings.reward->Amount()));
}

void BlimpController::SetClickable(bool clickable) {
  isClickable = clickable;
  view.clickable->interactable = clickable;
}

// A pause holds the flight and the turn too, since they move only in Update, and a scaling that
// is under way, as it would a tween.
void BlimpController::Pause() {
  SetClickable(false);
  isPaused = true;
  scaling.isHeld = true;
  PauseTweens(view.blimp);
  PauseTweens(view.rewardIcon->GetNode());
}

void BlimpController::Unpause() {
  SetClickable(true);
  isPaused = false;
  scaling.isHeld = false;
  ResumeTweens(view.blimp);
  ResumeTweens(view.rewardIcon->GetNode());
}

void BlimpController::Restart() {
  state = BlimpState::OffStage;
  isVisible = isMoving = isCountIdle = false;
  durationOffStageCount = settings.durationOffStage;
  durationInStageCount = settings.durationInStage;
  // A flight that was under way would otherwise land a hidden blimp.
  KillTweens(view.blimp);
  flight.isUnderway = turn.isUnderway = scaling.isUnderway = false;
  view.blimp->SetActive(false);
}

void BlimpController::ForceHide() {
  SetClickable(false);
  KillTweens(view.blimp);
  flight.isUnderway = turn.isUnderway = scaling.isUnderway = false;
  isVisible = false;
  if (view.blimp->IsActive()) StartScaling(false);
}

float BlimpController::RandomIdleWait() const {
  return static_cast<float>(
      Random::Shared().Range(settings.durationIdleMin, settings.durationIdleMax));
}

void BlimpController::Update() {
  const float delta = Clock::Get().DeltaTime();
  // Like the tweens that it started, a flight goes on past the end of the level.
  if (!isPaused) {
    if (turn.isUnderway) TurnOn(delta);
    if (flight.isUnderway) Fly(delta);
  }
  if (scaling.isUnderway && !scaling.isHeld) ScaleOn(Clock::Get().RealDeltaTime());
  const GameController& level = *GameController::Instance();
  if (level.IsFinished() || !isEnabled) return;
  // Applied also while paused, so that it overrides what a pause set.
  SetClickable(!level.CurrentNestedBook());
  if (view.blimp->IsActive()) Animate();
  if (isPaused) return;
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
    // A new screen moves the bars and the view under a blimp at rest: it finds a clear place again,
    // once the bars have been laid out for it.
    const Vec2 screen = ScreenSize();
    if (std::exchange(flownScreen, screen) != screen) {
      isRetargetPending = true;
    } else if (isRetargetPending && !isMoving) {
      isRetargetPending = false;
      IdleMove();
    }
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

/// The gentle bob and the pulse, on the frame clock.
void BlimpController::Animate() {
  const auto t = static_cast<float>(Clock::Get().Time());
  const float wave = std::sin(settings.movementModifier * t);
  Node& icon = view.icon->GetNode();
  icon.SetLocalPosition({wave * settings.xMovementMultiplier, wave * settings.yMovementMultiplier});
  const float pulse = std::abs(settings.scaleMagnitude * std::cos(settings.scaleSpeed * t));
  icon.SetScale(initialIconScale + Vec2(pulse));
}

// ---- Flight

void BlimpController::Enter() {
  isVisible = true;
  state = BlimpState::InStage;
  isCountIdle = true;
  durationIdleCount = RandomIdleWait();
  idleMoves = 0;
  flownScreen = ScreenSize();
  isRetargetPending = false;
  const Vec2 target = RandomTargetPoint();
  ResetRewardLayout();
  StartScaling(true);
  view.clickable->GetNode().SetActive(true);
  Move(OffScreenPoint(), target, Leg::ComingOn);
}

void BlimpController::Leave() {
  state = BlimpState::OffStage;
  isCountIdle = false;
  const Vec2 exit = OffStagePoint();
  KillTweens(view.blimp);
  scaling.isUnderway = false;
  Face(exit);
  Move(view.blimp->WorldPosition(), exit, Leg::Leaving);
}

void BlimpController::IdleMove() {
  ++idleMoves;
  const Vec2 target = RandomTargetPoint();
  Face(target);
  Move(view.blimp->WorldPosition(), target, Leg::Drifting);
}

void BlimpController::Move(Vec2 start, Vec2 end, Leg leg) {
  const bool isLeaving = leg == Leg::Leaving;
  isMoving = true;
  view.blimp->SetWorldPosition(start);
  curve.GeneratePositions(start, end, flight.path);
  if (!isLeaving) KeepPathClear(leg == Leg::ComingOn);
  flight.reach.clear();
  float length = 0;
  for (size_t i = 0; i < flight.path.size(); ++i) {
    if (i > 0) length += Distance(flight.path[i - 1], flight.path[i]);
    flight.reach.push_back(length);
  }
  flight.seconds = Distance(start, end) / speed;
  flight.elapsed = 0;
  flight.isLeaving = isLeaving;
  flight.isUnderway = true;
}

/// Along the path at an even pace.
void BlimpController::Fly(float seconds) {
  flight.elapsed += seconds;
  if (flight.elapsed >= flight.seconds) return Arrive();
  const float along = flight.reach.back() * flight.elapsed / flight.seconds;
  const auto next = std::upper_bound(flight.reach.begin(), flight.reach.end(), along);
  const size_t to = std::clamp<size_t>(next - flight.reach.begin(), 1, flight.path.size() - 1);
  const float span = flight.reach[to] - flight.reach[to - 1];
  const float t = span > 0 ? (along - flight.reach[to - 1]) / span : 1;
  view.blimp->SetWorldPosition(Lerp(flight.path[to - 1], flight.path[to], t));
}

void BlimpController::Arrive() {
  flight.isUnderway = false;
  view.blimp->SetWorldPosition(flight.path.back());
  isMoving = false;
  if (!flight.isLeaving) return;
  StartScaling(false);
  isVisible = false;
}

void BlimpController::StartScaling(bool isGrowing) {
  scaling = {.from = isGrowing ? Vec2(0) : view.blimp->Scale(),
             .elapsed = 0,
             .isGrowing = isGrowing,
             .isUnderway = true};
  if (isGrowing) {
    view.blimp->SetScale(scaling.from);
    view.blimp->SetActive(true);
  }
}

// On the real clock, as the shared scale-in and scale-out are.
void BlimpController::ScaleOn(float realSeconds) {
  scaling.elapsed = std::min(scaling.elapsed + realSeconds, ScaleSeconds);
  const float t = scaling.elapsed / ScaleSeconds;
  const Vec2 to{scaling.isGrowing ? 1.0f : 0.0f};
  const Ease ease = scaling.isGrowing ? Ease::OutBack : Ease::InBack;
  view.blimp->SetScale(
      LerpUnclamped(scaling.from, to, EvaluateEase(ease, t, TweenShortcuts::Overshoot)));
  if (scaling.elapsed < ScaleSeconds) return;
  scaling.isUnderway = false;
  if (!scaling.isGrowing) view.blimp->SetActive(false);
}

void BlimpController::TurnOn(float seconds) {
  turn.elapsed = std::min(turn.elapsed + seconds, TurnSeconds);
  const float eased = EvaluateEase(Ease::OutBack, turn.elapsed / TurnSeconds, TurnOvershoot);
  Node& blimp = *view.blimp;
  blimp.SetScale({1 + (turn.direction - 1) * eased, blimp.Scale().y});
  Node& reward = view.rewardIcon->GetNode();
  const float rewardX = initialRewardIconScale.x;
  reward.SetScale({rewardX + (turn.direction * rewardX - rewardX) * eased, reward.Scale().y});
  turn.isUnderway = turn.elapsed < TurnSeconds;
}

/// Mirrors the whole blimp towards `target`, and the reward back, so that it still reads.
void BlimpController::Face(Vec2 target) {
  const float direction = BlimpPoints::Facing(target.x, view.blimp->WorldPosition().x);
  Node& blimp = *view.blimp;
  if (blimp.Scale().x == direction) return;
  blimp.SetScale({1, blimp.Scale().y});
  Node& reward = view.rewardIcon->GetNode();
  reward.SetScale(initialRewardIconScale);
  turn = {.direction = direction, .elapsed = 0, .isUnderway = true};
  // Mirrored, the reward icon and the amount swap sides so that they read in their order.
  const bool isTurned = direction < 0;
  reward.SetLocalPosition(isTurned ? Vec2(initialAnchorPosition.x, initialRewardIconPosition.y)
                                   : initialRewardIconPosition);
  view.textAmountAnchor->SetLocalPosition(
      isTurned ? Vec2(initialRewardIconPosition.x, initialAnchorPosition.y)
               : initialAnchorPosition);
  Node& amount = view.textAmount->GetNode();
  amount.SetScale({direction, amount.Scale().y});
}

void BlimpController::ResetRewardLayout() {
  Node& reward = view.rewardIcon->GetNode();
  KillTweens(reward);
  turn.isUnderway = false;
  reward.SetScale(initialRewardIconScale);
  reward.SetLocalPosition(initialRewardIconPosition);
  view.textAmountAnchor->SetLocalPosition(initialAnchorPosition);
  Node& amount = view.textAmount->GetNode();
  amount.SetLocalPosition(initialAmountPosition);
  amount.SetScale(1);
}

void BlimpController::Rescale(float min, float max, float value) {
  view.scaler->SetScale(BlimpPoints::Rescale(min, max, value));
}

// Its drawn size, which neither a scale-in nor a turn changes.
Vec2 BlimpController::BlimpSize() const { return view.icon->Size() * view.scaler->Scale(); }

// ---- Points

Vec2 BlimpController::RandomTargetPoint() const {
  // The picture's size in world units stands beside margins in pixels: in pixels the range would
  // close up on a phone's middle, and the blimp would drift nowhere. Its whole drawn size then
  // keeps it out from under the bars.
  const Vec2 target =
      BlimpPoints::RandomTarget(ScreenSize(), BlimpSize(), settings.blimpPadding, Random::Shared());
  return VectorUtils::ToWorldPoint(BlimpPoints::Inside(target, DrawnPixelSize(), FlightArea()));
}

/// An arc bulges beyond the points that it joins: pulled back, it passes under no bar on the way.
/// On the way in, which comes from beyond the right edge, only down from the top.
void BlimpController::KeepPathClear(bool isComingOn) {
  const Rect area = FlightArea();
  const Vec2 size = DrawnPixelSize();
  // From where it is, even when that is not clear, as after the screen has changed under it.
  for (Vec2& point : std::span(flight.path).subspan(1)) {
    const Vec2 onScreen = VectorUtils::ToScreenPoint(point);
    const Vec2 clear = BlimpPoints::Inside(onScreen, size, area);
    point = VectorUtils::ToWorldPoint(isComingOn ? Vec2(onScreen.x, std::min(onScreen.y, clear.y))
                                                 : clear);
  }
}

/// With the bob and the pulse, which move it about the point that it flies to.
Vec2 BlimpController::DrawnPixelSize() const {
  const Vec2 sway{settings.xMovementMultiplier, settings.yMovementMultiplier};
  const Vec2 size = BlimpSize() * (1 + settings.scaleMagnitude) + 2.0f * sway;
  return size * CameraUtils::ConvertWorldUnitToPixel(MainCamera(), 1);
}

/// The screen less the level's bar along the top and the buttons down its sides.
Rect BlimpController::FlightArea() const {
  Rect area{Vec2(0), ScreenSize()};
  const auto hud = InGameUIController::Instance();
  if (!hud) return area;
  for (const HudUpperBars* bars : {&hud->Bars().general, &hud->Bars().weekly}) {
    if (!bars->layoutGroup || !bars->layoutGroup->IsActiveInHierarchy()) continue;
    if (const auto top = VisibleRectOf(*bars->rectTopButtons)) {
      area.max.y = std::min(area.max.y, top->min.y);
    }
    const auto eachButton = [](const Ref<Node>& column, auto&& take) {
      for (int i = 0; column && i < column->ChildCount(); ++i) {
        if (const auto button = VisibleRectOf(column->Child(i))) take(*button);
      }
    };
    eachButton(bars->rectRightButtons,
               [&](const Rect& button) { area.max.x = std::min(area.max.x, button.min.x); });
    eachButton(bars->rectLeftButtons,
               [&](const Rect& button) { area.min.x = std::max(area.min.x, button.max.x); });
  }
  return area;
}

Vec2 BlimpController::OffScreenPoint() const {
  return VectorUtils::ToWorldPoint(BlimpPoints::OffScreen(ScreenSize()));
}

Vec2 BlimpController::OffStagePoint() const {
  const Book& book = *GameController::Instance()->MainBook();
  const Rect page = book.FirstBackground().GetSpriteRenderer().Bounds();
  const float border = book.bookData.borderWidth;
  const float gap = border > 0 ? border / 2 : OffStageGap;
  const Vec2 camera = MainCamera().GetNode().WorldPosition();
  const float x = camera.x < 0 ? page.min.x - gap : page.max.x + gap;
  return {x, camera.y};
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
  const Vec2 from = VectorUtils::ToScreenPoint(view.rewardIcon->GetNode().WorldPosition());
  RewardPopupOptions options({reward});
  options.buttonParentPos = CollectButtonPosition;
  options.OnBeforeShow = {this, [this] { GameController::Instance()->PauseGame(this); }};
  options.OnHideComplete = {this, [this, reward, from](bool /*wasMultiplied*/) {
                              GameController::Instance()->UnpauseGame(this);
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

}  // namespace peel
