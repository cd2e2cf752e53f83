/*
 * Strips the screen down to the page for a picture and restores it afterwards. `before` holds the
 * camera's earlier view and doubles as the flag that a capture runs, so the two ways in ignore a
 * call until `EndCapture` has emptied it. Whatever gets switched off on the way is remembered in
 * `hidden`, and only that is switched on again.
 */
#include "puzzle/camera/capture_framing.h"

#include "engine/base/screen.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "puzzle/board/effects/interactable_sticker_animation.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"

namespace peel {
namespace {

constexpr float QuarterTurn = 90;

}  // namespace

void CaptureFraming::ClearPageForCapture(bool isDailyResult) {
  if (IsCaptureInProcess()) return;
  auto& controller = GetNode().Get<CameraController>();
  // The view must be saved before anything moves the camera, as `EndCapture` has no other record
  // of it.
  before = {controller.Position(), controller.OrthoSize()};
  // Or a resting finger would pull the view back within the player's limits.
  controller.SetEnabled(false);

  HideInterface();
  hasColoredSlots = isDailyResult;
  if (hasColoredSlots) GameController::Instance()->Page().SetStickerSlotsToColored(true);
}

void CaptureFraming::ZoomToCapture(bool isLandscape, bool isDailyResult) {
  if (IsCaptureInProcess()) return;
  ClearPageForCapture(isDailyResult);
  Node& node = GetNode();
  const auto& controller = node.Get<CameraController>();

  // The size is computed for the page as it will appear on screen: a page of 16 by 9 laid on its
  // side counts as 9 by 16.
  Vec2 pageSize = controller.Boundary()->Bounds().Size();
  if (isLandscape && Screen::Get().IsPortrait()) {
    node.SetRotation(QuarterTurn);
    std::swap(pageSize.x, pageSize.y);
  }
  node.SetWorldPosition(Vec2(0));
  node.Get<Camera>().SetOrthographicSize(
      CameraLimits::SizeForCapture(pageSize, controller.ZoomOutMin(), Screen::Get().Aspect()));
}

void CaptureFraming::EndCapture() {
  // Emptying `before` first makes a second call, or one without a capture, return here with
  // nothing touched.
  const std::optional<View> view = std::exchange(before, std::nullopt);
  if (!view) return;
  if (hasColoredSlots) GameController::Instance()->Page().SetStickerSlotsToColored(false);
  for (const Ref<Renderer>& renderer : std::exchange(hidden, {})) {
    if (renderer) renderer->SetEnabled(true);
  }

  Node& node = GetNode();
  node.SetRotation(0);
  node.SetWorldPosition(view->position);
  node.Get<Camera>().SetOrthographicSize(view->orthoSize);
  // The controller wakes last, when the camera already has its old position and size back.
  node.Get<CameraController>().SetEnabled(true);
}

void CaptureFraming::HideInterface() {
  // Canvases that live in the world belong to the scene and stay visible.
  for (const Ref<Canvas>& canvas : World::Get().FindAll<Canvas>()) {
    if (canvas->Mode() != CanvasMode::World) Hide(canvas);
  }
  for (const auto& invitation : World::Get().FindAll<InteractableStickerAnimation>()) {
    const Ref<Node> indicators = invitation->IndicatorContainer();
    if (!indicators) continue;
    for (const Ref<Renderer>& renderer : indicators->FindAllInChildren<Renderer>()) Hide(renderer);
  }
}

void CaptureFraming::Hide(const Ref<Renderer>& renderer) {
  // A renderer that was already off is not recorded, or `EndCapture` would switch on something
  // that had been hidden before the capture.
  if (!renderer->IsEnabled()) return;
  renderer->SetEnabled(false);
  hidden.push_back(renderer);
}

}  // namespace peel
