#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/material.h"

namespace peel {

/// A corner of something to draw, in the space of the draw list's transform.
struct Vertex {
  Vec2 position{};
  Vec2 uv{};                          ///< In the texture; see Sprite::Uv.
  Color32 color{255, 255, 255, 255};  ///< Straight alpha.
};

/// What geometry is covered with. It only points at its parts, for the length of one call.
struct Surface {
  const Sprite* sprite = nullptr;  ///< Null is plain white.
  const Material* material = nullptr;
  const PropertyBlock* overrides = nullptr;  ///< Values that hold over the material's.
  /// When set, the picture's colours give way to the vertex colour and only its shape stays.
  bool isSilhouette = false;

  Shader GetShader() const { return material ? material->GetShader() : Shader::Default; }
  /// The sprite's texture coordinates, or those of a whole texture.
  UvRect Uv() const { return sprite ? sprite->Uv() : UvRect{}; }

  float GetFloat(MaterialProperty name, float fallback = 0) const {
    return BlockWith(name).GetFloat(name, fallback);
  }
  Color GetColor(MaterialProperty name, Color fallback = {0, 0, 0, 0}) const {
    return BlockWith(name).GetColor(name, fallback);
  }
  Vec4 GetVector(MaterialProperty name, Vec4 fallback = Vec4(0)) const {
    return BlockWith(name).GetVector(name, fallback);
  }
  const Sprite* GetTexture(MaterialProperty name, const Sprite* fallback = nullptr) const {
    const SpritePtr& picture = BlockWith(name).GetTexture(name);
    return picture ? picture.get() : fallback;
  }
  /// The overrides when they have the property, else the material.
  const PropertyBlock& BlockWith(MaterialProperty name) const;
};

/// How distance-field glyphs are drawn. The field is 0.5 on a glyph's edge and grows inward;
/// widths are in field values.
struct GlyphLook {
  float dilate = 0;                ///< Moves the edge of the face outward.
  float outlineWidth = 0;          ///< Outside the face.
  Color outlineColor{0, 0, 0, 1};  ///< Its alpha is multiplied by the vertex's.
  bool isGrayscale = false;
};

/// How a renderer answers to the sprite masks that its camera sees.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

}  // namespace peel
