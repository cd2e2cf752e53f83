#pragma once

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout.h"

namespace peel {

/// Text in its node's rectangle. It asks layouts for the room that it needs, and takes no touches.
class Text : public Graphic, public TextBlock, public LayoutSource {
 public:
  explicit Text(std::string_view text = {}, const TextFormat& format = {},
                Color color = Color::White());

  void Draw(DrawList& list) override { DrawText(list, GetColor()); }
  std::optional<Rect> LocalBounds() const override { return DrawnBounds(); }
  LayoutSize Measure(Axis axis) const override;

 protected:
  void OnEnable() override { OnTextChanged(); }
  void OnDisable() override { Layouts::MarkDirty(GetNode()); }

 private:
  Rect TextBox() const override { return GetNode().LocalRect(); }
  void OnTextChanged() override;
};

}  // namespace peel
