#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace peel {

/// Draws blobs of paint into a mask that covers one background. It rests until it has one.
class PaintCamera : public Component {
 public:
  explicit PaintCamera(TexturePtr mask) : mask(std::move(mask)) {}

  const TexturePtr& Mask() const { return mask; }
  Camera& GetCamera() const { return *rtCamera; }

  void SetupTargetRenderer(SpriteRenderer& renderer);
  /// Whether it follows the main camera.
  void SetEnableSyncPosition(bool enable) { enableSyncPosition = enable; }
  void ChangePosition(Vec2 position) { GetNode().SetWorldPosition(position); }
  /// From now on the whole mask reads as painted.
  void SetRTCameraBackgroundToWhite();

 private:
  void OnWake() override;
  void LateUpdate() override;

  TexturePtr mask;
  Ref<Camera> rtCamera;
  Ref<SpriteRenderer> targetRenderer;
  bool enableSyncPosition = false;
};

}  // namespace peel
