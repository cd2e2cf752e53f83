/*
 * Keeps a mask's camera fitted to the background it covers. The shape is taken once, when the
 * target is set; height and, if wanted, position are renewed in each frame.
 */
#include "puzzle/reveal/paint_camera.h"

namespace peel {

void PaintCamera::OnWake() {
  rtCamera = GetNode().Add<Camera>();
  rtCamera->SetEnabled(false);
  rtCamera->SetTarget(mask);
  // It sees no layer: blobs choose their camera themselves.
  rtCamera->SetCullingMask({});
}

void PaintCamera::SetupTargetRenderer(SpriteRenderer& renderer) {
  targetRenderer = renderer;
  const Vec2 size = renderer.Size();
  // A target that changes its proportions later has to be set again. Its height must not be 0.
  rtCamera->SetAspect(size.x / size.y);
  rtCamera->SetEnabled(true);
}

void PaintCamera::SetRTCameraBackgroundToWhite() { rtCamera->SetBackgroundColor(Color::White()); }

void PaintCamera::LateUpdate() {
  if (enableSyncPosition) ChangePosition(Camera::Main()->GetNode().WorldPosition());
  // An orthographic size is half the visible height: a target 10 units high needs 5.
  if (targetRenderer) rtCamera->SetOrthographicSize(targetRenderer->Bounds().Height() / 2);
}

}  // namespace peel
