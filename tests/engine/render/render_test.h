#pragma once

#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace peel {

inline void PrintTo(Color32 c, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

inline bool AreClose(Color32 a, Color32 b) {
  return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                   std::abs(a.a - b.a)}) <= 3;
}

MATCHER_P(Shows, color, testing::PrintToString(color)) { return AreClose(arg, color); }

/// A screen of 100 x 100 pixels, whose camera sees the world from (-5, -5) to (5, 5) on black.
class RenderTest : public EngineTest {
 protected:
  static constexpr Color32 Black{0, 0, 0, 255};
  static constexpr Color32 White{255, 255, 255, 255};
  static constexpr Color32 Red{255, 0, 0, 255};
  static constexpr Color32 Green{0, 255, 0, 255};
  static constexpr Color32 Blue{0, 0, 255, 255};

  /// Lets a test draw whatever it likes.
  struct Custom : Renderer {
    explicit Custom(std::function<void(DrawList&)> draw) : draw(std::move(draw)) {}
    void Draw(DrawList& list) override { draw(list); }
    bool IsOverlay() const override { return isOverlay; }

    std::function<void(DrawList&)> draw;
    bool isOverlay = false;
  };

  RenderTest() { Screen::Get().Resize(100, 100); }

  /// A square of one colour, on a texture of its own.
  static SpritePtr Solid(Color32 color, float side = 4) {
    return Sprite::FromBitmap(Bitmap(16, 16, color), {16 / side});
  }
  /// A square with one colour above the other.
  static SpritePtr Halves(Color32 upper, Color32 lower, float side = 4) {
    Bitmap bitmap(16, 16, lower);
    std::ranges::fill(bitmap.Pixels().first(16 * 8), upper);
    return Sprite::FromBitmap(bitmap, {16 / side});
  }

  SpriteRenderer& Put(SpritePtr sprite, Vec2 position = Vec2(0), int order = 0) {
    Node& node = scene.AddChild("sprite");
    node.SetLocalPosition(position);
    return node.Add<SpriteRenderer>(std::move(sprite), order);
  }

  /// What the screen shows at a point of the world.
  Color32 At(Vec2 world) {
    const Vec2 pixel = camera.WorldToScreen(world);
    const Bitmap shot = Graphics::Get().Screenshot();
    return shot.At(FloorToInt(pixel.x), shot.Height() - 1 - FloorToInt(pixel.y));
  }

  Camera& camera = scene.AddChild("camera").Add<Camera>(5);
};

}  // namespace peel
