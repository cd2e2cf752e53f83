#pragma once

#include <vector>

#include "engine/render/surface.h"
#include "engine/scene/node.h"

namespace peel {

class Background;
class Book;
class ParticleSystem;

/// Sweeps a group of backgrounds into colour from bottom to top, with sparkles riding the line.
class RevealController : public Component {
 public:
  /// The `shapeScaleX` of sparkles that span the first background.
  static constexpr float FullWidth = -1;

  void SetupRevealController(const Book& book);
  /// The sweep runs over the height of the first one.
  void SetupRevealControllerBasedOnBackgrounds(std::vector<Ref<Background>> group);

  /// The sweep. Its sparkles spread over `shapeScaleX` units, but never beyond the picture.
  Routine AnimateFill(MaskInteraction maskInteraction, float duration, float shapeScaleX);
  bool IsAllBackgroundRevealed() const { return bgRevealAmount >= 1; }
  void InstantFill();

 private:
  ParticleSystem& AddSparkles(MaskInteraction maskInteraction, float shapeScaleX);
  void ShowSweep(Node& sparkles);

  std::vector<Ref<Background>> backgrounds;
  float bgRevealAmount = 0;
};

}  // namespace peel
