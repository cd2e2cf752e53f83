#pragma once

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

namespace peel {

/// A blob of paint that grows up to a limit. No camera sees it but that of its mask.
class Paint : public SpriteRenderer {
 public:
  static constexpr float NoLimit = -1;

  Paint(SpritePtr shape, Camera& maskCamera);

  /// In scale units a second.
  void SetScaleSpeed(float value) { speed = value; }
  void SetMaxScale(float value) { maxScale = value; }
  void SetScale(float scale) { GetNode().SetScale(scale); }
  void SetMaxScaleInstantly() { SetScale(maxScale); }
  void FadeOut(float fadeDuration);

  bool IsSeenBy(const Camera& camera) const override { return maskCamera == &camera; }

 private:
  void Update() override;

  Ref<Camera> maskCamera;
  float speed = 0;
  float maxScale = NoLimit;
};

}  // namespace peel
