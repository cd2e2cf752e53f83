#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"

namespace peel {

/// A sheet of paper that can be rolled back from one edge, with a plain back, shading and shadows.
/// A MeshRenderer shows one in the world, and a PageImage in the interface.
class PageCurl {
 public:
  /// 0 lies flat; at FullTurn the sheet has rolled right off its own rectangle.
  float Turn() const { return turn; }
  void SetTurn(float amount) { turn = amount; }
  float FullTurn() const { return fullTurn; }
  void SetFullTurn(float amount) { fullTurn = amount; }

  /// Points at the edge that lifts first, in degrees: 0 right, 90 top, 180 left, -90 bottom.
  float CurlAngle() const { return angle; }
  void SetCurlAngle(float degrees) { angle = degrees; }

  void SetBackColor(Color color) { backColor = color; }

 protected:
  /// Draws the sheet over `rect` of the space that `toWorld` maps, showing the surface's sprite or
  /// else its "_MainTex".
  void DrawSheet(DrawList& list, Surface surface, const Rect& rect, const Affine& toWorld,
                 Color color);
  /// Holds the sheet at any turn.
  Rect SheetBounds(const Rect& rect, const Affine& toWorld) const;

 private:
  float turn = 0;
  float fullTurn = 115;
  float angle = 0;
  Color backColor = Color::Hex(0xFFF8EC);

  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
};

}  // namespace peel
