/*
 * Checks how the batcher merges drawing into few calls without changing the picture. The tests
 * count calls for squares that lie apart, compare indices built by hand, and check a seeded heap
 * of overlapping squares pixel by pixel. A last test watches for heap allocations once the scene
 * has settled.
 */
#include "engine/base/random.h"
#include "engine/render/gpu/batcher.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "render_test.h"
#include "support/allocations.h"

namespace peel {
namespace {

class BatchingTest : public RenderTest {
 protected:
  // Where a square lies and the colour it must show, which may differ from that of its own sprite.
  struct Square {
    Rect rect;
    Color32 color;
  };

  /// A heap of squares from six textures on four shaders, back to front.
  std::vector<Square> PileUp() {
    const Color32 colors[] = {Red, Green, Blue, White, {255, 255, 0, 255}, {0, 255, 255, 255}};
    std::vector<SpritePtr> sprites;
    for (const Color32 color : colors) sprites.push_back(Solid(color, 2));
    const SpritePtr fullMask = Solid(White);

    Random random(7);
    std::vector<Square> squares;
    for (int order = 0; order < 300; ++order) {
      const int pick = random.Range(0, 6);
      // Edges fall between pixels, so that every pixel is wholly of one square.
      const Vec2 position = Vec2(random.Range(-45, 45), random.Range(-45, 45)) / 10.0f;
      SpriteRenderer& sprite = Put(sprites[pick], position, order);
      squares.push_back({sprite.Bounds(), colors[pick]});
      // Multiples of 77 fall under both rules and take this one. Of the 300 squares 43 are
      // painted, 24 flash and 233 stay plain.
      if (order % 7 == 0) {
        sprite.SetMaterial(Material::Make(Shader::Paint));
        sprite.Overrides().SetTexture("_MaskTex", fullMask);
        sprite.Overrides().SetTexture("_ColorTex", sprites[(pick + 1) % 6]);
        // The full mask lets the second texture cover the square, so the next colour in the list
        // is expected.
        squares.back().color = colors[(pick + 1) % 6];
      } else if (order % 11 == 0) {
        sprite.SetMaterial(Material::Make(Shader::Overlay));
        sprite.Overrides().SetFloat("_FlashOpacity", 1);
        squares.back().color = White;
      }
    }
    return squares;
  }
};

TEST_F(BatchingTest, ThingsThatDoNotOverlapShareCallsByTexture) {
  const SpritePtr sprites[] = {Solid(Red, 0.5f), Solid(Blue, 0.5f)};
  // The squares are half a unit wide and one unit apart. Drawn strictly in order the textures
  // would alternate, but as nothing overlaps, one call per texture is enough.
  for (int i = 0; i < 81; ++i) Put(sprites[i % 2], Vec2(i % 9 - 4, i / 9 - 4), i);
  RunFrames();
  EXPECT_EQ(Graphics::Get().DrawCalls(), 2);
}

TEST_F(BatchingTest, QuadsAndMeshesShareABatchEachWithItsOwnVertices) {
  const BatchKey key{.first = Texture::White().get()};
  const std::uint32_t fan[] = {0, 1, 2, 0, 2, 3, 0, 3, 4};
  Frame frame;
  frame.vertices.resize(17);
  Batcher batcher;
  batcher.AddQuads(key, {{-1, -1}, {0, 0}}, 0, 8);
  batcher.Add(key, {{0, 0}, {1, 1}}, 8, 5, fan);
  batcher.AddQuads(key, {{0, -1}, {1, 0}}, 13, 4);
  batcher.Flush(frame);

  // Two quads give 12 indices, the fan 9 and the last quad 6. The fan's indices count from its own
  // first vertex, so its 0 becomes 8.
  ASSERT_EQ(frame.calls.size(), 1u);
  EXPECT_EQ(frame.calls[0].indexCount, 27u);
  EXPECT_THAT(frame.indices, testing::ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7,  //
                                                  8, 9, 10, 8, 10, 11, 8, 11, 12,      //
                                                  13, 14, 15, 13, 15, 16));
}

TEST_F(BatchingTest, AHeapIsDrawnInOrderWithinTheBudget) {
  const std::vector<Square> squares = PileUp();
  const Bitmap shot = Graphics::Get().Screenshot();
  EXPECT_EQ(Graphics::Get().DrawCalls(), int{Batcher::CallBudget});

  for (int y = 0; y < 100; ++y) {
    for (int x = 0; x < 100; ++x) {
      // Bitmap rows run down and screen coordinates run up, hence 99 - y; the half aims at the
      // pixel's centre.
      const Vec2 point = camera.ScreenToWorld(Vec2(x, 99 - y) + 0.5f);
      // The squares are stored back to front, so the first hit from the end is the one in view.
      const auto top = std::find_if(squares.rbegin(), squares.rend(),
                                    [&](const Square& each) { return each.rect.Contains(point); });
      ASSERT_THAT(shot.At(x, y), Shows(top == squares.rend() ? Black : top->color))
          << x << ", " << y;
    }
  }
}

TEST_F(BatchingTest, AnIdleFrameAllocatesNothing) {
  PileUp();
  scene.AddChild("page").Add<MeshRenderer>().SetTurn(40);
  scene.AddChild("sparkles").Add<ParticleSystem>(particle_presets::Twinkle({5, 5}, 1));
  // Gives buffers and particles time to reach their lasting size before the count begins.
  RunSeconds(3);
  const AllocationCounter allocations;
  RunSeconds(1);
  EXPECT_EQ(allocations.Count(), 0);
}

}  // namespace
}  // namespace peel
