#pragma once

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace peel {

class Image;

struct ShineOptions {
  bool playOnAwake = false;
  /// Otherwise it sweeps once.
  bool isLoop = true;
  /// Sweeps a second.
  float speed = 1;
  /// The rest before each sweep.
  float interval = 0.75f;
};

/// Sweeps a band of light across an image, by default the main one of the widget that it is on:
/// `ui::PrimaryButton(...).Add<ImageShineEffect>().Into(view.shine)`.
class ImageShineEffect : public Component {
 public:
  explicit ImageShineEffect(ShineOptions options = {}) : options(options) {}

  /// The first sweep comes after one interval. Does nothing while it is playing.
  void Play();
  void Stop();
  bool IsPlaying() const { return isPlaying; }

  /// Stops, and gives the last image its default material back.
  void SetTargetImage(Ref<Image> newTargetImage);
  const MaterialPtr& Mat() const { return mat; }

  ShineOptions options;

 private:
  void OnWake() override;
  void Update() override;
  void Rest();

  Ref<Image> targetImage;
  MaterialPtr mat = Material::Make(Shader::Shine);
  bool isPlaying = false;
  float sweepSeconds = 0;
  float restSecondsLeft = 0;
};

}  // namespace peel
