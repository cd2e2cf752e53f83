/*
 * Moves each character's quad up by the curve's value at its place along the text, and turns it to
 * follow the slope there. It starts from a fresh layout and reset quads, so repeated calls do not
 * add up.
 */
#include "core/widgets/text/warp_text.h"

#include "engine/ui/text.h"

namespace peel {

AnimationCurve WarpText::Arch() {
  return AnimationCurve({{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}});
}

void WarpText::Warp() {
  constexpr float SlopeStep = 0.0001f;
  Text& text = GetNode().Get<Text>();
  Layouts::RebuildNow(GetNode());
  text.ResetQuads();
  hasWarped = true;

  const Rect bounds = text.Typeset().bounds;
  // Text without width has nothing to bend and would divide by zero below.
  if (bounds.Width() <= 0) return;
  for (GlyphQuad& quad : text.Quads()) {
    const Vec2 foot((quad.corners[0].x + quad.corners[3].x) / 2, quad.baseline);
    const float along = (foot.x - bounds.min.x) / bounds.Width();
    const float rise = vertexCurve.Evaluate(along) * height;
    const float nextRise = vertexCurve.Evaluate(along + SlopeStep) * height;
    // The step is a share of the width, so it is scaled by the width to match the units of the
    // rise. On a flat stretch this gives (1, 0), and the character is raised without turning.
    const Vec2 tangent = Normalized({SlopeStep * bounds.Width(), nextRise - rise});
    const Vec2 normal(-tangent.y, tangent.x);
    for (Vec2& corner : quad.corners) {
      const Vec2 offset = corner - foot;
      corner = foot + Vec2(0, rise) + tangent * offset.x + normal * offset.y;
    }
  }
}

}  // namespace peel
