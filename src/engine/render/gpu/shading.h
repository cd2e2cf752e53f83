#pragma once

#include <span>

#include "engine/render/gpu/batcher.h"
#include "engine/render/surface.h"

namespace peel {

/// A surface's shader and values, boiled down to a batch key and a rule for filling GPU vertices.
class Shading {
 public:
  enum class GlyphPart { Face, Outline };

  /// `extent` is the rectangle of the geometry, which a shine crosses.
  Shading(const Surface& surface, const Rect& extent);
  Shading(const Texture& field, const GlyphLook& look, GlyphPart part);

  const BatchKey& Key() const { return key; }
  /// The texture coordinates that vertices are expected in.
  const UvRect& Uv() const { return ownUv; }
  /// Makes a paint surface ignore its mask and show its finished look.
  void PaintFully() { key.mask = Texture::White().get(); }

  /// Fills in everything but the position.
  GpuVertex Shade(const Vertex& vertex, float opacity) const;

 private:
  void SetFlag(GpuVertex::Flag flag);
  void SetUpShine(const Surface& surface, const Rect& extent);
  void SetUpOverlay(const Surface& surface);
  void SetUpPaint(const Surface& surface);
  void ShadePainted(GpuVertex& shaded, float opacity) const;

  BatchKey key;
  GpuVertex pattern;
  Color tint{1, 1, 1, 1};
  bool isOutline = false;  ///< Only the alpha of the vertices counts.
  bool isAdditive = false;
  Vec2 shineSlope{};
  UvRect ownUv;
  UvRect startUv;
  UvRect finishUv;
  UvRect maskUv;
};

}  // namespace peel
