/*
 * Assembles the nodes that surround a level: camera, board, the controller of the flying sparkles,
 * and the stage. AddLevelTo runs this first, because the game controller takes the returned stage
 * as its first constructor argument.
 */
#include "puzzle/level_scene.h"

#include "core/effects/spawn_follow_curve_controller.h"
#include "core/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/shapes.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/board_scene.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/camera/capture_framing.h"
#include "puzzle/camera/level_camera_host.h"
#include "puzzle/stage/stage.h"

namespace peel {
namespace {

void AddCamera(Node& root) {
  Node& node = root.AddChild("CameraController");
  node.Add<Camera>(CameraController::RealOrthoSize).SetBackgroundColor(ui::palette::Paper);
  // The host sits on the same node as the controller that uses it.
  node.Add<CameraController>().SetHost(node.Add<LevelCameraHost>());
  node.Add<CaptureFraming>();
}

}  // namespace

Stage& AddLevelSurroundings(Node& root) {
  AddCamera(root);
  AddBoardToLevel(root);
  root.AddChild("SpawnFollowCurveController")
      .Add<SpawnFollowCurveController>(
          SpawnFollowCurve::Recipe(ShapeSprite(Shape::Sparkle), BoardOrder::NestedArrow));
  return root.AddChild("Stage").Add<Stage>();
}

}  // namespace peel
