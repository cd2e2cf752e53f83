#pragma once

#include "engine/assets/sprite.h"
#include "engine/ui/graphic.h"

namespace peel {

enum class ImageType {
  Simple,  ///< The picture, stretched.
  Sliced,  ///< Stretched but for the sprite's border.
  Filled,  ///< Only the part that the fill amount covers.
};

/// The way a filled image grows. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, Anticlockwise };

/// A picture in its node's rectangle; with no sprite, a block of flat colour.
class Image : public Graphic {
 public:
  /// A sprite with this many pixels to the world unit has one pixel to the canvas unit.
  static constexpr float ReferencePixelsPerUnit = 100;

  /// It is sliced when the sprite has a border, and simple otherwise.
  explicit Image(SpritePtr sprite = nullptr, Color color = Color::White());

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }
  /// Shows a whole texture, such as a camera's target.
  void SetTexture(TexturePtr texture);

  ImageType Type() const { return type; }
  void SetType(ImageType newType) { type = newType; }
  /// Draws a sliced image's border this many times its native width.
  void SetSliceScale(float scale) { sliceScale = scale; }

  /// Makes it a filled image.
  void SetFillMethod(FillMethod method);
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

  /// Whether a simple or filled picture keeps its shape, centred in the rectangle.
  bool PreserveAspect() const { return preserveAspect; }
  void SetPreserveAspect(bool preserve) { preserveAspect = preserve; }
  /// Whether it draws the picture's shape in flat colour.
  void SetSilhouette(bool silhouette) { isSilhouette = silhouette; }

  /// The sprite's own size in canvas units; zero without one.
  Vec2 NativeSize() const;
  /// Gives its node that size, and stops it stretching with its parent.
  void SetNativeSize();
  /// The part of its node's rectangle that the whole picture covers.
  Rect PictureRect() const;

  void Draw(DrawList& list) override;

 private:
  SpritePtr sprite;
  ImageType type;
  FillMethod fillMethod = FillMethod::FromLeft;
  float fillAmount = 1;
  float sliceScale = 1;
  bool preserveAspect = false;
  bool isSilhouette = false;
};

}  // namespace peel
