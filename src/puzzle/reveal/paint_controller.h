#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "puzzle/reveal/paint.h"
#include "puzzle/reveal/paint_camera.h"
#include "puzzle/reveal/sprite_uv_projector.h"

namespace peel {

class PaintBrush;

/// The paint of a level: a page shows its colours wherever blobs cover a mask. The main mask serves
/// the main page; the nested one serves nested books and every second comic strip.
class PaintController : public SceneSingleton<PaintController> {
 public:
  // ---- What painted surfaces need

  const MaterialPtr& MaterialPaint() const { return materialPaint; }
  const MaterialPtr& MaterialPaintNested() const { return materialPaint; }
  const TexturePtr& MaskRenderTexture() const { return main.camera->Mask(); }
  const TexturePtr& NestedMaskRenderTexture() const { return nested.camera->Mask(); }
  /// Joins a picture to the main mask, which covers `target`.
  void Project(SpriteRenderer& renderer, const SpriteRenderer& target, const PaintLook& start,
               const PaintLook& finish) const;

  // ---- The brush, which leaves blobs wherever it moves fast enough

  void Show();
  void Hide();
  /// With a duration of 0 it jumps, and leaves no paint.
  void Move(Vec2 position, float duration);
  void MovePath(std::vector<Vec2> path, float duration);
  void SetColor(Color color);
  void SetBrushScale(float scale);
  void SetPaintScale(float scale) { paintInitialScale = scale; }
  void InitializePaintScaleMultiplier(float scaleMultiplier);
  void InitializePaintScaleSpeedAndDistance(float scaleSpeed, float distance);

  // ---- The blobs that spread from placed stickers

  Paint& PaintSticker(Vec2 position);
  void CustomInstantPaintSticker(Vec2 position) { PaintSticker(position).SetMaxScaleInstantly(); }
  /// The blob becomes a child of `paintParent`, when there is one.
  Paint& PaintNestedSticker(Vec2 position, Ref<Node> paintParent);
  void CustomInstantPaintNestedSticker(Vec2 position, Ref<Node> paintParent) {
    PaintNestedSticker(position, paintParent).SetMaxScaleInstantly();
  }
  void ChangePaintNestedSettingsAsSameAsNormalOne();

  /// The blobs on a picture, or a little above or below it.
  std::vector<Ref<Paint>> GetPaintCirclesInsideBounds(const SpriteRenderer& area);
  std::vector<Ref<Paint>> GetPaintNestedCirclesInsideBounds(const SpriteRenderer& area);
  /// Clears the main mask.
  void DestroyPaintCircles();

  /// These hold over every level's own values, unless they are 0.
  static void SetOverridePaintStickerScaleSpeed(float value) { mainOverride.speed = value; }
  static void SetOverridePaintStickerMaxScale(float value) { mainOverride.maxScale = value; }
  static void SetOverridePaintNestedStickerScaleSpeed(float value) { nestedOverride.speed = value; }
  static void SetOverridePaintNestedStickerMaxScale(float value) {
    nestedOverride.maxScale = value;
  }

  // ---- The cameras that draw the masks

  void SetupPaintCameraTargetRenderer(SpriteRenderer& target);
  void SetupPaintNestedCameraTargetRenderer(SpriteRenderer& target);
  /// Whether the main mask follows the main camera. The nested one never does.
  void SetupPaintCameraEnableSyncPosition(bool enable);
  void ChangePaintNestedCameraPosition(Vec2 position);
  /// From now on the whole main mask reads as painted.
  void CompleteRevealPaintCamera();

 private:
  /// How a sticker's blob spreads.
  struct Spread {
    float speed;
    float maxScale;

    Spread OverriddenBy(Spread other) const;
  };
  struct Mask {
    Ref<PaintCamera> camera;
    std::vector<Ref<Paint>> circles;
    Spread spread{.speed = 1, .maxScale = 3};
  };

  void OnWake() override;
  void Update() override;
  Paint& AddBlob(Mask& mask, const SpritePtr& shape, Vec2 position, Node& parent);
  Paint& AddStickerBlob(Mask& mask, Spread spread, Vec2 position, Node& parent);

  static inline Spread mainOverride{0, 0};
  static inline Spread nestedOverride{0, 0};

  Mask main;
  Mask nested;
  MaterialPtr materialPaint = Material::Make(Shader::Paint);
  SpritePtr brushBlob;
  SpritePtr softBlob;

  Ref<PaintBrush> brush;
  Vec2 lastPosition{0};
  float paintInitialScale = 2;
  float paintScaleSpeed = 1;
  float paintDistance = 0.1f;
};

}  // namespace peel
