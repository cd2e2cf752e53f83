/*
 * Draws a compass dial in the world that keeps to one spot on screen and points at a sticker slot.
 * FollowSticker sets the target and DisableCompass clears it; in between, LateUpdate does the work
 * each frame: it moves and scales the dial, turns the needle, beats the pointer and redraws the
 * countdown from the level's own timer. The target also decides visibility, since LateUpdate hides
 * the dial when there is none or a tutorial runs, and shows it again otherwise.
 */
#include "level_ui/powerups/compass_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/util/screen_utils.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/physics/polygon_collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/special_item/special_item_in_game_ui.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/sticker_drag.h"
#include "puzzle/powerups/compass_powerup.h"

namespace peel {
namespace {

/// Above every page, and below the heads-up display.
constexpr int SortingOrder = 9950;
constexpr float AnchorScreenHeight = 0.6f;
// Multiplied by the frame time to give the share of the remaining way covered in a frame: at 60
// frames a second, 30 / 60 closes half of it.
constexpr float MoveSpeed = 30;
constexpr float RotateSpeed = 5;
constexpr float ScaleSpeed = 10;
constexpr float ScaleMaxAmplitude = 0.5f;
/// From this far away the outer arrow is still.
constexpr float PulseRange = 10;
constexpr float PerkLabelSeconds = 2;
constexpr Color ExtraTimeColor = Color::Hex(0xF6BF00);

Vec2 Anchor() {
  const Screen& screen = Screen::Get();
  return VectorUtils::ToWorldPoint({screen.Width() / 2, AnchorScreenHeight * screen.Size().y});
}

void ShowPerk(bool isShown) {
  InGameUIController& hud = *InGameUIController::Instance();
  hud.HandleSetActiveCompassAddtionalDurationUI(isShown, PerkLabelSeconds);
  // The widget may be absent, in which case only the duration label changes.
  if (const Ref<SpecialItemInGameUI> widget = hud.SpecialItemWidget()) {
    widget->SetActiveParticle(isShown);
  }
}

ui::Element Dial(CompassController::View& view) {
  using namespace ui;
  constexpr float BodySize = 250, RingSize = 216, NeedleSize = 140, PointerSize = 96;
  constexpr Vec2 TimerSize{170, 62};
  const auto ring = [](Color color) {
    return Symbol("ring", RingSize, color).Edit<Image>([](Image& image) {
      image.SetFillMethod(FillMethod::Clockwise);
    });
  };
  return Stack{
      Symbol("level/compass-body", BodySize),
      ring(palette::Green).Into(view.spriteCompassOverlay),
      ring(ExtraTimeColor).Hidden().Into(view.spriteCompassOverlay2),
      Symbol("level/compass-needle", NeedleSize)
          .With(Symbol("level/compass-pointer", PointerSize)
                    .CenteredAt(anchor::Center, {0, (BodySize + PointerSize) / 2})
                    .Into(view.spriteCompassArrowOutside))
          .Into(view.spriteCompassArrowInside),
      Pill(
          {Line("", style::Caption.Colored(palette::White)).Name("textTimer").Into(view.textTimer)})
          .Padding(0)
          .Size(TimerSize)
          .CenteredAt(anchor::Bottom, {0, TimerSize.y / 4}),
  };
}

}  // namespace

void CompassController::AddTo(Node& root) {
  Node& node = root.AddChild("CompassController");
  View view;
  // The dial hangs on a child node, so that switching it off leaves the controller's own node
  // alone.
  view.spriteCompass = node.AddChild("spriteCompass");
  view.spriteCompass->SetActive(false);
  view.spriteCompass->SetScale(0);
  view.canvas = Canvas::Create(*view.spriteCompass, "dial", CanvasMode::World, SortingOrder);
  view.canvas->SetTakesTouches(false);
  // An orthographic size is half the height of the view, so twice that over the reference height
  // turns canvas units into world units. With a size of 10 and a reference height of 2000, one
  // unit would be 0.01.
  view.canvas->GetNode().SetScale(2 * CameraController::RealOrthoSize / Canvas::ReferenceSize.y);
  Dial(view).Build(view.canvas->GetNode());
  node.Add<CompassController>(view);
}

std::string CompassController::CountdownText(float seconds) {
  // Rounded up before it is split: 74.2 becomes 75, which gives 1 minute and 15 seconds.
  const int whole = TruncateToInt<int>(std::ceil(seconds));
  return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

float CompassController::GetCompassScale() {
  return CameraController::Instance()->GetDifferentCameraSizeToScale();
}

void CompassController::FollowSticker(StickerSlot& slot) {
  // Set outright, so that the dial appears in its place instead of gliding there from where it was
  // last seen.
  view.spriteCompass->SetWorldPosition(Anchor());
  targetSticker = slot;
  ShowCompass();
}

void CompassController::DisableCompass() {
  // The target is cleared along with reading it, so LateUpdate will not bring the dial back after
  // this.
  if (const Ref<StickerSlot> slot = std::exchange(targetSticker, nullptr)) {
    // The drop of a sticker in the hand is judged by that collider.
    const StickerDrag& drag = GameController::Instance()->Drag();
    const bool isAwaitingDrop = drag.Piece() && drag.CurrentStickerIndex() == slot->StickerIndex();
    if (!isAwaitingDrop) slot->Collider().SetEnabled(false);
  }
  HideCompass();
  ShowPerk(false);
}

void CompassController::ShowCompass() {
  isVisible = true;
  // LateUpdate must not write the scale while the tween does, so it waits for the tween to
  // complete. Tweens left on the node are killed first, since an unfinished hide would shrink the
  // dial and switch it off.
  updateScale = false;
  KillTweens(view.spriteCompass);
  TweenScale(view.spriteCompass, GetCompassScale(), ui::PopInSeconds)
      .Ease(Ease::OutBack, TweenShortcuts::Overshoot)
      .Unscaled()
      .ShowOnStart(view.spriteCompass)
      .OnComplete([this] { updateScale = true; });
  ShowPerk(true);
}

void CompassController::HideCompass() {
  isVisible = false;
  TweenShortcuts::ScaleOutDeactivate(view.spriteCompass, ui::PopInSeconds);
}

void CompassController::SetSortingLayerName(bool isNestedBook) {
  view.canvas->SetSortingLayer(isNestedBook ? SortingLayer::NestedBook : SortingLayer::Default);
}

void CompassController::LateUpdate() {
  const GameController& level = *GameController::Instance();
  if (!targetSticker || level.Tutorial().isTutorialRunning) {
    // The target is kept through a tutorial, so the compass comes back by itself afterwards. For
    // the same reason a call to HideCompass from elsewhere lasts only until the next LateUpdate if
    // there is a target and no tutorial.
    if (isVisible) HideCompass();
    return;
  }
  if (!isVisible) ShowCompass();

  Node& body = *view.spriteCompass;
  body.SetWorldPosition(Lerp(body.WorldPosition(), Anchor(), Clock::Get().DeltaTime() * MoveSpeed));
  if (updateScale) body.SetScale(GetCompassScale());
  SetSortingLayerName(static_cast<bool>(level.CurrentNestedBook()));
  PointAtTarget();
  // A pause freezes the countdown alone; the dial still follows the camera and points.
  if (!isPaused) UpdateCountdown(level.Compass().PowerupCompassTimer());
}

void CompassController::PointAtTarget() {
  const Clock& clock = Clock::Get();
  const Vec2 way = targetSticker->GetNode().WorldPosition() - view.spriteCompass->WorldPosition();

  // The arrows are drawn pointing up, and turn the shorter way round.
  Node& needle = *view.spriteCompassArrowInside;
  const float heading = Degrees(std::atan2(way.y, way.x)) - 90;
  // Brings the difference into -180 to 180. From a rotation of 170 to a heading of -170 it is
  // -340, which becomes 20, so the needle goes on by 20 degrees instead of back by 340.
  const float turn = std::remainder(heading - needle.Rotation(), 360.0f);
  // The clamp keeps a long frame from carrying the needle past its heading.
  needle.SetRotation(needle.Rotation() + turn * Clamp01(clock.DeltaTime() * RotateSpeed));

  // At a distance of 10 or more the amplitude is 0; at 5 it is 0.25, so the pointer swings between
  // 0.75 and 1.25 of its size; on the target it is 0.5.
  const float amplitude = ScaleMaxAmplitude * (1 - Clamp01(Length(way) / PulseRange));
  const auto beat = static_cast<float>(std::sin(clock.Time() * ScaleSpeed));
  view.spriteCompassArrowOutside->SetScale(1 + amplitude * beat);
}

void CompassController::UpdateCountdown(float secondsLeft) {
  const int whole = TruncateToInt<int>(std::ceil(secondsLeft));
  // The text is rebuilt only when the whole second changes. The field starts at -1, so the first
  // countdown is written too.
  if (std::exchange(shownSeconds, whole) != whole) {
    view.textTimer->SetText(CountdownText(secondsLeft));
  }
  // Time left in units of the usual duration. At 1.25 the extra ring shows a quarter and the green
  // one is hidden; from 1 down the green ring takes over, full at first.
  const float rounds = secondsLeft / CompassPowerup::PowerupCompassDuration;
  view.spriteCompassOverlay->SetActive(rounds <= 1);
  view.spriteCompassOverlay->SetFillAmount(rounds);
  view.spriteCompassOverlay2->SetActive(rounds > 1);
  view.spriteCompassOverlay2->SetFillAmount(rounds - 1);
}

}  // namespace peel
