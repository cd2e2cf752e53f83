#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace peel {

/// The name of a material value, such as "_ShineLocation". A misspelt name does not compile.
class MaterialProperty {
 public:
  consteval MaterialProperty(const char* name) {
    while (Names[id] != name) ++id;
  }

  bool operator==(const MaterialProperty&) const = default;

 private:
  static constexpr std::string_view Names[] = {
      "_MainTex",         "_MainTex_ST",     "_Color",         "_ShineLocation", "_Remap",
      "_OverlayColor",    "_HighlightColor", "_FlashOpacity",  "_Reveal",        "_ColorAlbedo",
      "_UseColorTexture", "_BWColor",        "_ColorTex",      "_MaskTex",       "_BackgroundTex",
      "_Tiling",          "_Offset",         "_StartUseColor", "_StartColor",    "_FinishUseColor",
      "_FinishColor"};

  std::uint8_t id = 0;
};

/// Named values for a shader. One that was never set reads as the fallback.
///
/// Pictures live in atlases, so a texture value is a sprite, which the shader takes as if it were a
/// whole texture.
class PropertyBlock {
 public:
  void SetFloat(MaterialProperty name, float value) { SetVector(name, {value, 0, 0, 0}); }
  void SetColor(MaterialProperty name, Color value) {
    SetVector(name, {value.r, value.g, value.b, value.a});
  }
  void SetVector(MaterialProperty name, Vec4 value) { Slot(name).value = value; }
  void SetTexture(MaterialProperty name, SpritePtr picture) {
    Slot(name).picture = std::move(picture);
  }
  void SetTexture(MaterialProperty name, const TexturePtr& texture);

  float GetFloat(MaterialProperty name, float fallback = 0) const;
  Color GetColor(MaterialProperty name, Color fallback = {0, 0, 0, 0}) const;
  Vec4 GetVector(MaterialProperty name, Vec4 fallback = Vec4(0)) const;
  const SpritePtr& GetTexture(MaterialProperty name) const;

  bool Has(MaterialProperty name) const { return Find(name) != nullptr; }
  bool IsEmpty() const { return entries.empty(); }
  void Clear() { entries.clear(); }

 private:
  struct Entry {
    MaterialProperty name;
    Vec4 value{0};
    SpritePtr picture{};
  };

  const Entry* Find(MaterialProperty name) const;
  Entry& Slot(MaterialProperty name);

  std::vector<Entry> entries;
};

/// The ways of drawing a picture, with the properties that each reads. All but Paint are tinted by
/// the renderer's colour and by "_Color". A mesh takes its picture from "_MainTex", scaled and
/// offset by "_MainTex_ST".
enum class Shader : std::uint8_t {
  /// The picture as it is.
  Default,
  /// The picture's light is added to what lies behind it.
  Additive,
  Grayscale,
  /// A slanted band of light that crosses the picture as "_ShineLocation" goes from 0 to 1.
  Shine,
  /// The picture is tinted "_HighlightColor" (gold) as "_Remap" goes from 0 to 1; ink stays dark.
  Highlight,
  /// "_OverlayColor" and "_HighlightColor" are added to the picture, times "_Remap" (1): black
  /// leaves it alone, white makes a white shape. "_FlashOpacity" fades it to white too.
  Overlay,
  /// The lower "_Reveal" (0 to 1) of the picture shows "_ColorAlbedo"; the rest shows "_MainTex",
  /// or
  /// its shape in flat "_BWColor" when "_UseColorTexture" is 1.
  Reveal,
  /// "_MainTex" where "_MaskTex" is black and "_ColorTex" where it is white; the mask is read at
  /// the
  /// point of the picture times "_Tiling" plus "_Offset". "_StartUseColor" and "_FinishUseColor" at
  /// 1
  /// put a shape in flat "_StartColor" or "_FinishColor" in their place. The lower "_Reveal" of the
  /// picture counts as painted.
  Paint,
};

class Material;
using MaterialPtr = std::shared_ptr<Material>;

/// A shader with its values. Copies are cheap, and do not keep things from sharing a draw call.
/// Wherever a material is taken, null means the default one.
class Material : public PropertyBlock {
 public:
  explicit Material(Shader shader) : shader(shader) {}

  static MaterialPtr Make(Shader shader = Shader::Default) {
    return std::make_shared<Material>(shader);
  }
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  Shader GetShader() const { return shader; }

 private:
  Shader shader;
};

}  // namespace peel
