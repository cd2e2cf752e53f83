#pragma once

#include <array>

#include "engine/ui/layout/layout.h"

namespace peel {

/// Overrules the room that its node asks a layout for, or takes the node out of the layout.
class LayoutElement : public Component, public LayoutSource {
 public:
  explicit LayoutElement(LayoutSize width = {}, LayoutSize height = {}) : sizes{width, height} {}

  void SetMin(Axis axis, std::optional<float> value) { Change(sizes[axis].min, value); }
  void SetPreferred(Axis axis, std::optional<float> value) { Change(sizes[axis].preferred, value); }
  void SetFlexible(Axis axis, std::optional<float> value) { Change(sizes[axis].flexible, value); }
  void SetPreferredSize(Vec2 size);
  /// Asks for exactly this size.
  void SetFixedSize(Vec2 size);

  /// Whether the parent's layout leaves this node alone.
  bool IgnoreLayout() const { return ignoreLayout; }
  void SetIgnoreLayout(bool ignore);

  LayoutSize Measure(Axis axis) const override { return sizes[axis]; }
  int LayoutPriority() const override { return 1; }

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

 private:
  void Change(std::optional<float>& setting, std::optional<float> value);
  void MarkDirty();

  std::array<LayoutSize, 2> sizes;
  bool ignoreLayout = false;
};

}  // namespace peel
