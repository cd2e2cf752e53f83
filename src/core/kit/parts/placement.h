#pragma once

#include <array>
#include <optional>

#include "engine/ui/layout/layout.h"

namespace peel::ui {

/// Where an element asked to be and how large, turned into anchors and layout settings on its node.
struct Placement {
  /// The wish along one axis.
  struct Span {
    std::optional<float> length;
    /// The point of the parent that it hangs from, and the point of itself that hangs there.
    float anchor = 0.5f;
    float hook = 0.5f;
    float offset = 0;
    /// When set, it covers the parent but for these margins at the low and the high end.
    std::optional<Vec2> margins;
    float pivot = 0.5f;
    float flexible = 0;
  };

  /// The node's own text or layout must be there already.
  void Apply(Node& node) const;

  std::array<Span, 2> spans;
  /// Shares of the spare room along and across the parent's direction.
  float grow = 0;
  float stretch = 0;
  bool isByHand = false;

 private:
  void Anchor(Node& node, Axis axis, bool followsContent, bool isInLayout) const;
  void AskForRoom(Node& node, Axis axis, bool hasContent) const;
};

}  // namespace peel::ui
