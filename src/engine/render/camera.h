#pragma once

#include <optional>

#include "engine/assets/texture.h"
#include "engine/scene/node.h"

namespace peel {

/// An orthographic view of the world from its node's position and rotation. One with a target draws
/// into it every frame while it is enabled. Of those without, the newest draws the screen.
///
/// Screen points are pixels from the bottom left; viewport points run from (0, 0) there to (1, 1).
class Camera : public Component {
 public:
  explicit Camera(float orthographicSize = 5) : orthographicSize(orthographicSize) {}

  /// The camera that draws the screen, or empty.
  static Ref<Camera> Main();

  /// Half the height of the view, in world units.
  float OrthographicSize() const { return orthographicSize; }
  void SetOrthographicSize(float size) { orthographicSize = size; }
  /// Width over height of the view: that of its pixels, unless it was set.
  float Aspect() const;
  void SetAspect(std::optional<float> ratio) { aspect = ratio; }

  Color BackgroundColor() const { return backgroundColor; }
  void SetBackgroundColor(Color color) { backgroundColor = color; }
  LayerMask CullingMask() const { return cullingMask; }
  void SetCullingMask(LayerMask mask) { cullingMask = mask; }

  /// A texture from Texture::MakeTarget, or null for the screen.
  const TexturePtr& Target() const { return target; }
  void SetTarget(TexturePtr texture);
  /// Of its target or of the screen.
  Vec2 PixelSize() const;

  /// Width and height of the view in world units, and the upright rectangle around it.
  Vec2 ViewSize() const { return Vec2(Aspect(), 1) * (2 * orthographicSize); }
  Rect ViewBounds() const { return ClipToWorld().Apply(Rect{Vec2(-1), Vec2(1)}); }

  Vec2 ViewportToWorld(Vec2 point) const { return ClipToWorld().Apply(point * 2.0f - 1.0f); }
  Vec2 WorldToViewport(Vec2 point) const { return (WorldToClip().Apply(point) + 1.0f) * 0.5f; }
  Vec2 ScreenToWorld(Vec2 point) const { return ViewportToWorld(point / PixelSize()); }
  Vec2 WorldToScreen(Vec2 point) const { return WorldToViewport(point) * PixelSize(); }

  /// Clip space runs from (-1, -1) to (1, 1) across the view.
  Affine ClipToWorld() const;
  Affine WorldToClip() const { return ClipToWorld().Inverse(); }

 protected:
  void BeforeWake() override;

 private:
  float orthographicSize;
  std::optional<float> aspect;
  Color backgroundColor = Color::Black();
  LayerMask cullingMask = LayerMask::All();
  TexturePtr target;
};

}  // namespace peel
