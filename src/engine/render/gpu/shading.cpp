/*
 * Translates a surface or a glyph's look into a batch key, which names the program and textures,
 * and a pattern vertex with the values that all its vertices share. The constructors do the work
 * that is needed once; Shade then copies the pattern for each vertex and adds what varies. Effects
 * travel in vertex flags and bytes rather than in uniforms, so surfaces with different values can
 * still have equal keys. Colours come in with straight alpha and leave premultiplied.
 */
#include "engine/render/gpu/shading.h"

#include <algorithm>

namespace peel {
namespace {

// The field value on the contour of an undilated glyph; values above it are inside.
constexpr float GlyphEdge = 0.5f;
constexpr Color DefaultHighlight{1.0f, 0.76f, 0.16f, 1.0f};
// The shine's band, in the unit square of the geometry.
constexpr Vec2 ShineDirection{0.72f, -0.28f};
constexpr float ShineHalfWidth = 0.13f;

// Alpha is scaled to 255 first and then scales the channels: red 0.5 at alpha 0.4 and full opacity
// gives 102 for alpha and 51 for red.
Color32 Premultiply(Color color, float opacity = 1) {
  const float alpha = 255 * color.a * opacity;
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(alpha)};
}

// Without a sprite the white texture lets the plain colour through. The key stores the bare
// pointer and does not keep the texture alive.
const Texture* TextureOf(const Sprite* sprite) {
  return sprite ? sprite->GetTexture().get() : Texture::White().get();
}

UvRect UvOf(const Sprite* sprite) { return sprite ? sprite->Uv() : UvRect{}; }

/// Stands in for a mask that was never set: nothing is painted.
const Texture* Unpainted() {
  static const TexturePtr black = Texture::FromBitmap(Bitmap(1, 1));
  return black.get();
}

}  // namespace

// The silhouette flag is set before the early return, so it works for surfaces without a material
// too.
Shading::Shading(const Surface& surface, const Rect& extent) : ownUv(surface.Uv()) {
  key.first = TextureOf(surface.sprite);
  if (surface.isSilhouette) SetFlag(GpuVertex::Silhouette);
  if (!surface.material && !surface.overrides) return;

  tint = surface.GetColor("_Color", tint);
  switch (surface.GetShader()) {
    case Shader::Default:
    case Shader::Reveal:  // DrawList cuts the picture in two.
      break;
    case Shader::Additive:
      isAdditive = true;
      break;
    case Shader::Grayscale:
      SetFlag(GpuVertex::Grey);
      break;
    case Shader::Shine:
      SetUpShine(surface, extent);
      break;
    case Shader::Highlight:
      // A remap of 0 leaves the tint as it was, and 1 multiplies it by the whole highlight colour.
      tint = tint * Lerp(Color{1, 1, 1, 1}, surface.GetColor("_HighlightColor", DefaultHighlight),
                         surface.GetFloat("_Remap"));
      break;
    case Shader::Overlay:
      SetUpOverlay(surface);
      break;
    case Shader::Paint:
      SetUpPaint(surface);
      break;
  }
}

Shading::Shading(const Texture& field, const GlyphLook& look, GlyphPart part)
    : isOutline(part == GlyphPart::Outline) {
  // An edge at a field value of 0 would fill the glyph's whole quad.
  constexpr float LowestEdge = 0.02f;
  key.first = &field;
  SetFlag(GpuVertex::Text);
  if (look.isGrayscale) SetFlag(GpuVertex::Grey);
  // Dilating lowers the threshold, which moves the contour outwards. With a dilation of 0.1 and an
  // outline of 0.15, the face starts at 0.4 and the outline at 0.25.
  const float face = GlyphEdge - look.dilate;
  pattern.detail.x = std::max(isOutline ? face - look.outlineWidth : face, LowestEdge);
  if (isOutline) tint = look.outlineColor;
}

// Relies on the order of Program's enumerators: max raises a plainer program to Effects and never
// lowers one that ranks higher.
void Shading::SetFlag(GpuVertex::Flag flag) {
  key.program = std::max(key.program, Program::Effects);
  pattern.flags |= flag;
}

// Prepares detail.x as the distance from the middle of the band, in half widths, so the shader's
// light ends at -1 and 1. Along ShineDirection the unit square spans -0.28 to 0.72, and the band's
// middle travels from -0.41 to 0.85. At location 0.5 it is at 0.22, the centre of the picture.
void Shading::SetUpShine(const Surface& surface, const Rect& extent) {
  const float location = surface.GetFloat("_ShineLocation");
  const Vec2 size = extent.Size();
  // At both ends the band lies outside the picture, and the plain program will do.
  if (!(location > 0 && location < 1 && size.x > 0 && size.y > 0)) return;
  SetFlag(GpuVertex::Shine);
  const float band =
      Lerp(ShineDirection.y - ShineHalfWidth, ShineDirection.x + ShineHalfWidth, location);
  shineSlope = ShineDirection / size / ShineHalfWidth;
  // The part of the distance that is the same for all vertices; Shade adds the part that depends
  // on the position.
  pattern.detail.x = -Dot(shineSlope, extent.min) - band / ShineHalfWidth;
}

// The light goes into second's colour and the share of the picture's own colour that remains into
// its alpha. A flash of 1 keeps nothing of the picture and adds full white, within its shape.
void Shading::SetUpOverlay(const Surface& surface) {
  const Color overlay = surface.GetColor("_OverlayColor");
  const Color highlight = surface.GetColor("_HighlightColor");
  const float strength = surface.GetFloat("_Remap", 1);
  const float flash = Clamp01(surface.GetFloat("_FlashOpacity"));
  const auto light = [&](float Color::*channel) {
    const float added = overlay.*channel * overlay.a + highlight.*channel * highlight.a;
    return ToByte(255 * (added * strength + flash));
  };
  pattern.second = {light(&Color::r), light(&Color::g), light(&Color::b),
                    ToByte(255 * (1 - flash))};
  // Compared as bytes, so an overlay too faint to change any of them stays on the plain program.
  if (pattern.second != GpuVertex().second) key.program = Program::Effects;
}

void Shading::SetUpPaint(const Surface& surface) {
  const Sprite* start = surface.GetTexture("_MainTex", surface.sprite);
  const Sprite* finish = surface.GetTexture("_ColorTex", start);
  const Sprite* mask = surface.GetTexture("_MaskTex");
  SetFlag(GpuVertex::Painted);
  pattern.first = Premultiply(surface.GetColor("_StartColor"));
  pattern.second = Premultiply(surface.GetColor("_FinishColor"));
  // A look that is wholly transparent needs no texture of its own, which helps batching.
  if (surface.GetFloat("_StartUseColor") >= 1) {
    SetFlag(GpuVertex::FlatStart);
    // The shader multiplies this colour by the texture's alpha, so a zero colour gives zero with
    // any texture. A visible flat colour keeps its texture, whose alpha gives it its shape.
    if (pattern.first.a == 0) start = finish;
  }
  if (surface.GetFloat("_FinishUseColor") >= 1) {
    SetFlag(GpuVertex::FlatFinish);
    if (pattern.second.a == 0) finish = start;
  }
  // Replaces the whole key, including the program that SetFlag chose; the flags are in the pattern
  // and survive.
  key = {Program::Paint, StencilUse::None, TextureOf(start), TextureOf(finish),
         mask ? TextureOf(mask) : Unpainted()};
  // Taken after the substitutions above, so that the coordinates belong to the textures in the
  // key.
  startUv = UvOf(start);
  finishUv = UvOf(finish);
  const Vec2 tiling(surface.GetVector("_Tiling", Vec4(1)));
  const Vec2 offset(surface.GetVector("_Offset"));
  // An offset of 0.25 with a tiling of 0.5 spreads the middle half of the mask over the piece.
  maskUv = {UvOf(mask).At(offset), UvOf(mask).At(offset + tiling)};
}

GpuVertex Shading::Shade(const Vertex& vertex, float opacity) const {
  GpuVertex shaded = pattern;
  shaded.uv = vertex.uv;
  if (pattern.flags & GpuVertex::Painted) {
    ShadePainted(shaded, opacity);
    return shaded;
  }
  // An outline has its own colour, but fades along with the text through the vertex alpha.
  const Color32 own = isOutline ? Color32{255, 255, 255, vertex.color.a} : vertex.color;
  const float alpha = own.a * tint.a * opacity;
  const float scale = alpha / 255;
  // With white tint, a red of 200, an alpha of 128 and an opacity of 0.5, alpha becomes 64 and red
  // 200 * 64 / 255, about 50. Additive surfaces are scaled the same way but write alpha 0, so
  // premultiplied blending adds them without dimming what is behind.
  shaded.color = {ToByte(own.r * tint.r * scale), ToByte(own.g * tint.g * scale),
                  ToByte(own.b * tint.b * scale), ToByte(isAdditive ? 0 : alpha)};
  if (pattern.flags & GpuVertex::Shine) shaded.detail.x += Dot(shineSlope, vertex.position);
  return shaded;
}

// The renderer's own colour is left out: a piece is made transparent before it is painted in.
void Shading::ShadePainted(GpuVertex& shaded, float opacity) const {
  // The point within the sprite, independent of where its texture holds it, is what the start,
  // finish and mask rectangles have in common.
  const Vec2 point = ownUv.PointOf(shaded.uv);
  shaded.uv = startUv.At(point);
  shaded.detail = finishUv.At(point);
  shaded.maskUv = maskUv.At(point);
  shaded.color = Premultiply({1, 1, 1, 1}, opacity);
}

}  // namespace peel
