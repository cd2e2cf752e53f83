#pragma once

#include <array>

#include "engine/ui/layout/layout.h"

namespace peel {

enum class FitMode { Unconstrained, Min, Preferred };

/// Sizes its node to what the node's text, group or layout element asks for.
class SizeFitter : public LayoutDriver {
 public:
  SizeFitter(FitMode width, FitMode height) : modes{width, height} {}

  void SetMode(Axis axis, FitMode mode) { Change(modes[axis], mode); }
  /// The size that it gives its node; none where it is unconstrained or nothing is asked for.
  std::optional<float> FittedSize(Axis axis) const;

  void Arrange(Axis axis) override;

 private:
  std::array<FitMode, 2> modes;
};

enum class AspectMode { FitInParent, EnvelopeParent, WidthControlsHeight };

/// Keeps its node at one ratio of width to height.
class AspectRatioFitter : public LayoutDriver, public LayoutSource {
 public:
  explicit AspectRatioFitter(AspectMode mode = AspectMode::FitInParent, float ratio = 1)
      : mode(mode), ratio(ratio) {}

  float AspectRatio() const { return ratio; }
  void SetAspectRatio(float newRatio) { Change(ratio, newRatio); }

  LayoutSize Measure(Axis axis) const override;
  void Arrange(Axis axis) override;

 private:
  AspectMode mode;
  float ratio;
};

}  // namespace peel
