#include "level_ui/input/camera_trigger_ui.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "puzzle/camera/camera_controller.h"

namespace peel {

void CameraTriggerUI::AddTo(Node& root) {
  constexpr int BehindEverything = -32000;
  Node& surface =
      Canvas::Create(root, "CameraTriggerUI", CanvasMode::Camera, BehindEverything).GetNode();
  // On the interface's layer it would count as covering the page, and no sticker could be tapped.
  surface.SetLayer(Layer::Default());
  surface.Add<Touchable>();
  surface.Add<CameraTriggerUI>();
}

void CameraTriggerUI::OnStart() {
  CameraController* camera = &*CameraController::Instance();
  OnClicked.Connect(camera, &CameraController::OnCameraClicked);
  OnDragged.Connect(camera, &CameraController::OnCameraDragged);
  OnReleased.Connect(camera, &CameraController::OnCameraReleased);
}

}  // namespace peel
