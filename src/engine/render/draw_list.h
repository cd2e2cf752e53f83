#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/affine.h"
#include "engine/render/gpu/batcher.h"
#include "engine/render/surface.h"

namespace peel {

class Shading;

/// What renderers draw into, back to front. It culls, clips and batches; it needs no GPU and, once
/// warm, allocates nothing. The state starts afresh for each renderer.
class DrawList {
 public:
  explicit DrawList(Frame& frame);

  /// From the space of the vertices that follow to the world (to pixels, for an overlay).
  void SetTransform(const Affine& localToWorld) { toClipSpace = worldToClipSpace * localToWorld; }
  /// Cuts what follows to a rectangle of the world. It costs no draw call.
  void SetClip(const std::optional<Rect>& worldRect);
  /// Multiplies the alpha of what follows.
  void SetOpacity(float value) { opacity = value; }
  void SetStencilUse(StencilUse use) { stencil = use; }

  /// The part of the world that the camera sees.
  const Rect& View() const { return view; }

  /// The whole sprite, stretched over `rect`.
  void AddSprite(const Surface& surface, const Rect& rect, Color color);
  /// The sprite stretched over `rect` but for its border, each pixel of which is `unitsPerPixel`
  /// wide (less where the rectangle is too small). A hollow one has no middle.
  void AddSliced(const Surface& surface, const Rect& rect, Color color, float unitsPerPixel,
                 bool isHollow = false);
  /// Quads of four vertices each, in order around the quad.
  void AddQuads(const Surface& surface, std::span<const Vertex> vertices);
  /// Triangles of three indices each.
  void AddMesh(const Surface& surface, std::span<const Vertex> vertices,
               std::span<const std::uint16_t> indices);
  /// Quads, as for AddQuads, of glyphs in a field texture.
  void AddGlyphs(const Texture& field, std::span<const Vertex> vertices,
                 const GlyphLook& look = {});

  // For Graphics.

  void BeginPass(TexturePtr target, std::optional<Color> clearColor);
  void SetView(const Affine& worldToClip, Vec2 pixels);
  void ResetState();
  void EndPass();

 private:
  void AddRevealed(const Surface& surface, const Rect& rect, Color color);
  void AddBand(const Shading& shading, const Rect& rect, float from, float to, Color color);
  std::span<const std::uint32_t> QuadIndices(std::size_t vertexCount);
  /// Without indices, the vertices are quads.
  void Add(const Shading& shading, std::span<const Vertex> vertices,
           std::span<const std::uint32_t> indices = {});

  Frame& frame;
  Batcher batcher;
  Affine worldToClipSpace;
  Affine toClipSpace;
  Rect view;
  Vec2 viewPixels{1};
  std::optional<Rect> clip;  ///< In clip space.
  float opacity = 1;
  StencilUse stencil = StencilUse::None;

  std::vector<std::uint32_t> quadIndices;
  std::vector<std::uint32_t> meshIndices;
  std::vector<std::uint32_t> clippedIndices;
};

/// The corners of a quad that shows `uv` over `rect`.
std::array<Vertex, 4> QuadOf(const Rect& rect, const UvRect& uv, Color32 color);

}  // namespace peel
