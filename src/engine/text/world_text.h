#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace peel {

/// Text among the sprites, such as a slot's number. The font size is in world units. Its box is its
/// node's rectangle; a node without a size simply has the text aligned on its position.
class WorldText : public Renderer, public TextBlock {
 public:
  explicit WorldText(std::string_view text = {}, float fontSize = 1);

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }

  void Draw(DrawList& list) override { DrawText(list, color); }
  std::optional<Rect> LocalBounds() const override { return DrawnBounds(); }

 private:
  Rect TextBox() const override;

  Color color;
};

}  // namespace peel
