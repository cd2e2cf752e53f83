#pragma once

#include <functional>

#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace peel {

/// Smooths a curled sticker onto the page, or peels it off. Either shows the sheet, and any
/// callback may be empty.
class PeelEffect : public Component {
 public:
  static constexpr float Duration = 0.75f;

  explicit PeelEffect(MeshRenderer& pageFlip) : pageFlip(pageFlip) {}

  /// A wide sticker curls from its left edge, any other from its foot.
  void ChoosePeelAngle(Vec2 stickerSize);
  /// Points at the edge that lifts: 0 right, 90 top, 180 left, -90 bottom.
  void SetPeelAngle(int peelAngle) { pageFlip->SetCurlAngle(static_cast<float>(peelAngle)); }

  void AnimatePut(std::function<void()> onComplete, std::function<void()> onAlmostComplete);
  void AnimateTakeOut(std::function<void()> onComplete, std::function<void()> onAlreadyStarted);

 private:
  struct Motion;

  void OnEnable() override { SetTurn(0); }
  void SetTurn(float turn);
  void Animate(const Motion& motion, std::function<void()> onComplete, std::function<void()> onCue);

  Ref<MeshRenderer> pageFlip;
  Sequence sequenceEffect;
};

}  // namespace peel
