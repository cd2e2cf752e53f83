/*
 * Turns sprites, sliced sprites, meshes and glyphs into shaded vertices in clip space and hands
 * them to the batcher. The public drawing methods build vertices and a Shading, and all end in the
 * private Add, which applies transform, opacity, clip and stencil. A pass runs from BeginPass
 * through SetView to EndPass; ResetState copies the view's matrix, so it must follow SetView.
 * Vertices go straight into the shared frame, while draw calls appear there when the batcher is
 * flushed.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/gpu/clipping.h"
#include "engine/render/gpu/shading.h"

namespace peel {
namespace {

constexpr Rect ClipSpace{{-1, -1}, {1, 1}};

Rect ExtentOf(std::span<const Vertex> vertices) {
  Rect extent{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices) {
    extent.min = Min(extent.min, vertex.position);
    extent.max = Max(extent.max, vertex.position);
  }
  return extent;
}

// Paint surfaces are kept even at zero alpha, so they still reach AddRevealed.
bool IsTransparent(const Surface& surface, Color color) {
  return color.a <= 0 && surface.GetShader() != Shader::Paint;
}

/// Whether a quad is drawn so small that its texture's mipmaps come into play.
bool IsShrunk(std::span<const GpuVertex> quad, const Texture& texture, Vec2 viewPixels) {
  const auto isShrunkTowards = [&](const GpuVertex& corner) {
    const Vec2 texels = (corner.uv - quad[0].uv) * Vec2(texture.Width(), texture.Height());
    // Clip space is 2 wide, so half of `viewPixels` turns a clip distance into pixels: 0.5 across
    // a view of 800 is 200 pixels. Squared lengths are compared, which spares the roots.
    const Vec2 limit = (corner.position - quad[0].position) * viewPixels * (FirstMipmapShrink / 2);
    return Dot(texels, texels) > Dot(limit, limit);
  };
  // Corners 1 and 3 are the neighbours of corner 0, so these are the two sides that meet there.
  return isShrunkTowards(quad[1]) || isShrunkTowards(quad[3]);
}

bool IsTinted(const GpuVertex& vertex) { return vertex.color != Color32{255, 255, 255, 255}; }

/// The four lines that cut one axis of a sliced sprite: where they are drawn, and where they lie in
/// the picture (0 to 1).
struct Slices {
  // For 0 to 10 with 100 pixels, borders of 20 and 30 and 0.05 units per pixel, the places are 0,
  // 1, 8.5 and 10 and the points 0, 0.2, 0.7 and 1.
  Slices(float from, float to, float pixels, float lowBorder, float highBorder,
         float unitsPerPixel) {
    const float low = from + lowBorder * unitsPerPixel;
    // Borders that just meet must not cross by a rounding error, or a seam shows.
    places = {from, low, std::max(low, to - highBorder * unitsPerPixel), to};
    points = {0, lowBorder / pixels, 1 - highBorder / pixels, 1};
  }

  std::array<float, 4> places;
  std::array<float, 4> points;
};

}  // namespace

std::array<Vertex, 4> QuadOf(const Rect& rect, const UvRect& uv, Color32 color) {
  return {{{rect.min, uv.bottomLeft, color},
           {{rect.min.x, rect.max.y}, {uv.bottomLeft.x, uv.topRight.y}, color},
           {rect.max, uv.topRight, color},
           {{rect.max.x, rect.min.y}, {uv.topRight.x, uv.bottomLeft.y}, color}}};
}

// Room for the quads of a long text from the start, so that no text that comes later
// allocates as it is first drawn.
DrawList::DrawList(Frame& frame) : frame(frame) {
  QuadIndices(4 * 256);
  // Room for a clipped text of 256 letters, so that scrolling lines past a clip allocates nothing.
  clippedIndices.reserve(ClippedIndicesAtMost(6 * 256));
}

void DrawList::SetClip(const std::optional<Rect>& worldRect) {
  clip.reset();
  if (!worldRect) return;
  // An empty rectangle still sets a clip; only a missing one lifts it. The clip is converted at
  // once, with the view in force now.
  clip = worldRect->IsEmpty() ? Rect{} : worldToClipSpace.Apply(*worldRect);
}

void DrawList::AddSprite(const Surface& surface, const Rect& rect, Color color) {
  if (IsTransparent(surface, color)) return;
  if (surface.GetShader() == Shader::Reveal || surface.GetShader() == Shader::Paint) {
    AddRevealed(surface, rect, color);
    return;
  }
  Add(Shading(surface, rect), QuadOf(rect, surface.Uv(), ToColor32(color)));
}

void DrawList::AddRevealed(const Surface& surface, const Rect& rect, Color color) {
  // The height of the dividing line as a share of the rectangle: at 0.25, a sprite 8 high has one
  // band from 0 to 2 and another from 2 to 8.
  const float line = Clamp01(surface.GetFloat("_Reveal"));
  if (surface.GetShader() == Shader::Paint) {
    Shading shading(surface, rect);
    AddBand(shading, rect, line, 1, color);
    // Add has already shaded the upper band, so this change reaches only the lower one.
    shading.PaintFully();
    AddBand(shading, rect, 0, line, color);
    return;
  }
  // A copy, because each band shows a different texture and the caller's surface must stay as it
  // is.
  Surface half = surface;
  half.sprite = surface.GetTexture("_ColorAlbedo", surface.sprite);
  AddBand(Shading(half, rect), rect, 0, line, color);
  half.sprite = surface.GetTexture("_MainTex", surface.sprite);
  half.isSilhouette = surface.GetFloat("_UseColorTexture") >= 1;
  if (half.isSilhouette) color = color * surface.GetColor("_BWColor");
  // The tint from the surface may have brought the alpha to zero since AddSprite looked.
  if (color.a > 0) AddBand(Shading(half, rect), rect, line, 1, color);
}

void DrawList::AddBand(const Shading& shading, const Rect& rect, float from, float to,
                       Color color) {
  // A line at 0 or 1 leaves one of the two bands without height. Written this way round, the test
  // also turns away NaN.
  if (!(from < to)) return;
  const Rect band{{rect.min.x, Lerp(rect.min.y, rect.max.y, from)},
                  {rect.max.x, Lerp(rect.min.y, rect.max.y, to)}};
  // The picture is cut at the same shares as the rectangle, so the bands join without stretching.
  const UvRect uv{shading.Uv().At({0, from}), shading.Uv().At({1, to})};
  Add(shading, QuadOf(band, uv, ToColor32(color)));
}

void DrawList::AddSliced(const Surface& surface, const Rect& rect, Color color, float unitsPerPixel,
                         bool isHollow) {
  if (!surface.sprite || !surface.sprite->HasBorder()) return AddSprite(surface, rect, color);
  if (IsTransparent(surface, color) || rect.IsEmpty()) return;

  const Sprite& sprite = *surface.sprite;
  const SliceBorder& border = sprite.Border();
  const Vec2 pixels = sprite.PixelSize();
  // Where the borders lack room they shrink both ways alike, so that round corners stay round.
  const Vec2 borders{border.left + border.right, border.bottom + border.top};
  // With 0.1 units per pixel, a width of 2 and side borders of 40 pixels together, the scale drops
  // to 0.05, for the upright borders as well.
  for (const int axis : {0, 1}) {
    if (borders[axis] > 0)
      unitsPerPixel = std::min(unitsPerPixel, rect.Size()[axis] / borders[axis]);
  }
  const Slices across(rect.min.x, rect.max.x, pixels.x, border.left, border.right, unitsPerPixel);
  const Slices up(rect.min.y, rect.max.y, pixels.y, border.bottom, border.top, unitsPerPixel);
  const Color32 tint = ToColor32(color);

  std::array<Vertex, 16> grid;
  // Two triangles for each of the nine cells that has room.
  std::array<std::uint32_t, 9 * 6> cells;
  std::size_t indexCount = 0;
  for (std::uint32_t i = 0; i < grid.size(); ++i) {
    const std::uint32_t x = i % 4;
    const std::uint32_t y = i / 4;
    grid[i] = {
        {across.places[x], up.places[y]}, sprite.Uv().At({across.points[x], up.points[y]}), tint};
    // Only the cell is left out; its corners stay in the grid, since the cells around it use them.
    if (isHollow && x == 1 && y == 1) continue;
    if (x < 3 && y < 3 && across.places[x] < across.places[x + 1] &&
        up.places[y] < up.places[y + 1]) {
      // A row holds four vertices, so i + 4 is the corner above i. The order matches that of
      // QuadOf and QuadIndices: bottom left, top left, top right, then bottom right.
      for (const std::uint32_t corner : {i, i + 4, i + 5, i, i + 5, i + 1}) {
        cells[indexCount++] = corner;
      }
    }
  }
  if (indexCount > 0) Add(Shading(surface, rect), grid, std::span(cells).first(indexCount));
}

void DrawList::AddQuads(const Surface& surface, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  Add(Shading(surface, ExtentOf(vertices)), vertices);
}

void DrawList::AddMesh(const Surface& surface, std::span<const Vertex> vertices,
                       std::span<const std::uint16_t> indices) {
  // This must come before the check below, as the maximum of an empty range is undefined. That
  // check in turn ensures a vertex for ExtentOf to start from.
  if (indices.empty()) return;
  if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
    throw std::invalid_argument("A mesh's indices do not fit its vertices");
  }
  // Widened to 32 bits in a member whose memory is kept from one mesh to the next.
  meshIndices.assign(indices.begin(), indices.end());
  Add(Shading(surface, ExtentOf(vertices)), vertices, meshIndices);
}

void DrawList::AddGlyphs(const Texture& field, std::span<const Vertex> vertices,
                         const GlyphLook& look) {
  if (look.outlineWidth > 0 && look.outlineColor.a > 0) {
    // All outlines go first, so that none covers the face of the glyph before it.
    Add(Shading(field, look, Shading::GlyphPart::Outline), vertices);
  }
  Add(Shading(field, look, Shading::GlyphPart::Face), vertices);
}

// The list only grows, and each call returns its front part. Eight vertices need 12 indices, the
// second quad being 4, 5, 6, 4, 6, 7. The span holds until a later call makes the list grow.
std::span<const std::uint32_t> DrawList::QuadIndices(std::size_t vertexCount) {
  const std::size_t count = vertexCount / 4 * 6;
  while (quadIndices.size() < count) {
    const auto i = static_cast<std::uint32_t>(quadIndices.size() / 6 * 4);
    quadIndices.insert(quadIndices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
  }
  return std::span(quadIndices).first(count);
}

void DrawList::Add(const Shading& shading, std::span<const Vertex> vertices,
                   std::span<const std::uint32_t> indices) {
  const bool areQuads = indices.empty();
  // Less than one quad draws nothing, and the bounds below need a first vertex.
  if (areQuads && vertices.size() < 4) return;
  if (!(opacity > 0) || !toClipSpace.IsInvertible()) return;

  // The vertices go in as they are placed, once; their bounds decide whether they stay.
  const std::size_t first = frame.vertices.size();
  const Vec2 start = toClipSpace.Apply(vertices[0].position);
  Rect bounds{start, start};
  for (const Vertex& vertex : vertices) {
    GpuVertex& shaded = frame.vertices.emplace_back(shading.Shade(vertex, opacity));
    shaded.position = toClipSpace.Apply(vertex.position);
    bounds.min = Min(bounds.min, shaded.position);
    bounds.max = Max(bounds.max, shaded.position);
  }
  // Whether all lies inside must be settled before the bounds are cut to the limit, after which
  // they would always seem to fit.
  const Rect limit = clip.value_or(ClipSpace);
  const bool isInside = limit.Contains(bounds.min) && limit.Contains(bounds.max);
  const bool isFinite = std::isfinite(bounds.Width() + bounds.Height());
  bounds = bounds.Intersection(limit).Intersection(ClipSpace);
  if (!isFinite || bounds.IsEmpty()) {
    // Takes back just the vertices appended above; those of earlier draws stay.
    frame.vertices.resize(first);
    return;
  }
  // Without a clip, triangles that overhang the view go in whole, since the GPU cuts them at the
  // edge of clip space.
  const bool isClipped = clip && !isInside;
  if (isClipped) {
    ClipTriangles(*clip, frame.vertices, first, areQuads ? QuadIndices(vertices.size()) : indices,
                  clippedIndices);
    if (clippedIndices.empty()) return;
  }

  BatchKey key = shading.Key();
  key.stencil = stencil;
  // Worked out just for four vertices with the plain program; other draws keep what the shading
  // put in the key.
  if (key.program == Program::Plain && vertices.size() == 4) {
    const auto shaded = std::span(frame.vertices).subspan(first);
    key.needsMipmaps = IsShrunk(shaded, *key.first, viewPixels);
    key.needsTint = std::ranges::any_of(shaded, IsTinted);
  }
  // This replaces the program, so it has to follow the test for the plain one.
  if (stencil == StencilUse::Write) key.program = Program::Stencil;
  const auto firstVertex = static_cast<std::uint32_t>(first);
  // Counted in the frame, because clipping may have changed the number of vertices.
  const auto vertexCount = static_cast<std::uint32_t>(frame.vertices.size() - first);
  if (isClipped) {
    batcher.Add(key, bounds, firstVertex, vertexCount, clippedIndices);
  } else if (areQuads) {
    batcher.AddQuads(key, bounds, firstVertex, vertexCount);
  } else {
    batcher.Add(key, bounds, firstVertex, vertexCount, indices);
  }
}

void DrawList::BeginPass(TexturePtr target, std::optional<Color> clearColor) {
  // Notes where the pass's calls begin, so that EndPass can count them.
  frame.passes.push_back({std::move(target), clearColor, frame.calls.size()});
}

void DrawList::SetView(const Affine& worldToClip, Vec2 pixels) {
  viewPixels = pixels;
  worldToClipSpace = worldToClip;
  // Taking the clip square back through the inverse gives the world rectangle that View() reports.
  view = worldToClip.Inverse().Apply(ClipSpace);
}

void DrawList::ResetState() {
  toClipSpace = worldToClipSpace;
  clip.reset();
  opacity = 1;
  stencil = StencilUse::None;
}

void DrawList::EndPass() {
  // Calls still held by the batcher must be in the frame before they are counted: from 5 at the
  // start to 9 now makes 4 for this pass.
  batcher.Flush(frame);
  Pass& pass = frame.passes.back();
  pass.callCount = frame.calls.size() - pass.firstCall;
}

}  // namespace peel
