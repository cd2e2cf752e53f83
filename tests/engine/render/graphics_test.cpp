/*
 * Tests drawing as a whole, from sorting, cameras, masks and clipping to atlas mipmaps, block
 * textures and texture memory. Scenes are built from plain coloured sprites, and the colours of
 * chosen pixels are compared. The view is 100 pixels and 10 world units across, so a unit is 10
 * pixels and the world's origin is at pixel 50. The memory tests compare counters before and after
 * a screenshot, since drawing is what uploads and frees textures.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "engine/assets/block_compression.h"
#include "engine/render/gl_context.h"
#include "engine/render/gpu/gpu_device.h"
#include "engine/render/gpu/texture_memory.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite_mask.h"
#include "render_test.h"

namespace peel {
namespace {

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, DrawsUprightThroughAMovedCamera) {
  Put(Halves(Red, Blue), {20, 0});
  camera.GetNode().SetLocalPosition({22, 0});
  const Bitmap shot = Graphics::Get().Screenshot();
  // The sprite is 2 units left of the camera, so 20 pixels left of the middle. Row 40 is above the
  // middle.
  EXPECT_THAT(shot.At(30, 40), Shows(Red));
  EXPECT_THAT(shot.At(30, 60), Shows(Blue));
  EXPECT_THAT(shot.At(55, 40), Shows(Black));
  // Screen coordinates count up from the bottom, unlike bitmap rows: 60 is one unit above the
  // middle here.
  EXPECT_LT(Distance(camera.ScreenToWorld({30, 60}), {20, 1}), 1e-4f);
}

TEST_F(GraphicsTest, SortsByLayerOrderDepthAndAge) {
  SpriteRenderer& red = Put(Solid(Red));
  SpriteRenderer& blue = Put(Solid(Blue));
  // With layer, order and depth equal, the later sprite is on top. Each change below lets a
  // stronger rule overturn the one before: depth, then order, then layer.
  EXPECT_THAT(At({0, 0}), Shows(Blue));
  blue.GetNode().SetDepth(1);
  EXPECT_THAT(At({0, 0}), Shows(Red));
  blue.SetSortingOrder(1);
  EXPECT_THAT(At({0, 0}), Shows(Blue));
  red.SetSortingLayer(SortingLayer::NestedBook);
  EXPECT_THAT(At({0, 0}), Shows(Red));

  SortingGroup& group = blue.GetNode().Add<SortingGroup>();
  group.SetSortingLayer(SortingLayer::UI);
  EXPECT_THAT(At({0, 0}), Shows(Blue));
  // Inside the group the child's order 2 is compared with blue's 1, while the group's layer places
  // both above red.
  Put(Solid(Green), {0, 0}, 2).GetNode().SetParent(group.GetNode());
  EXPECT_THAT(At({0, 0}), Shows(Green));

  auto& overlay = scene.Add<Custom>([](DrawList& list) {
    // An overlay is measured in pixels, so this covers 45 to 55 about the middle. It is on top in
    // spite of its order of -100.
    list.AddSprite({}, {{45, 45}, {55, 55}}, Color::White());
  });
  overlay.isOverlay = true;
  overlay.SetSortingOrder(-100);
  EXPECT_THAT(At({0, 0}), Shows(White));
  EXPECT_THAT(At({1, 0}), Shows(Green));
}

TEST_F(GraphicsTest, CameraDrawsItsLayersIntoATarget) {
  const Layer hidden = Layer::Named("Hidden");
  camera.SetCullingMask(LayerMask::AllBut(hidden));
  Put(Halves(Red, {0, 0, 255, 128})).GetNode().SetLayer(hidden);
  Put(Solid(Green), {-3, 0});

  const TexturePtr target = Texture::MakeTarget(40, 20);
  Camera& second = scene.AddChild("second").Add<Camera>(2);
  second.SetTarget(target);
  second.SetCullingMask(hidden);
  second.SetBackgroundColor(Color::Clear());
  // A second camera that draws into a target does not take over as the main one.
  EXPECT_EQ(Camera::Main(), &camera);

  const Bitmap picture = Graphics::Get().ReadPixels(*target);
  EXPECT_THAT(picture.At(20, 4), Shows(Red));
  // The half-transparent blue comes back with its full 255, so the pixels read are not multiplied
  // by their alpha.
  EXPECT_THAT(picture.At(20, 15), Shows(Color32{0, 0, 255, 128}));
  EXPECT_EQ(picture.At(4, 10).a, 0);

  // At 10 pixels to the unit the target is 4 by 2 units and spans y = 3 to 5. Red in its upper
  // half shows that a target is not drawn upside down.
  Put(Sprite::FromTexture(target, {10}), {0, 4});
  EXPECT_THAT(At({0, 4.5f}), Shows(Red));
  EXPECT_THAT(At({0, 1}), Shows(Black));
}

TEST_F(GraphicsTest, MasksShowTheInsideOrTheOutside) {
  // The lower half of the mask is transparent and counts as outside.
  scene.Add<SpriteMask>(Halves(White, {}));
  SpriteRenderer& red = Put(Solid(Red, 8));
  red.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  EXPECT_THAT(At({0, 1}), Shows(Red));
  EXPECT_THAT(At({0, -1}), Shows(Black));
  red.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  EXPECT_THAT(At({0, 1}), Shows(Black));
  EXPECT_THAT(At({0, -1}), Shows(Red));
}

TEST_F(GraphicsTest, ClipCutsWithoutSqueezingThePicture) {
  const SpritePtr sprite = Halves(Red, Blue, 8);
  scene.Add<Custom>([&](DrawList& list) {
    // Squeezed into this clip, the two colours would meet at y = 2 and the first point below would
    // be blue.
    list.SetClip(Rect{{-1, -1}, {2, 5}});
    list.AddSprite({sprite.get()}, sprite->Bounds(), Color::White());
  });
  EXPECT_THAT(At({0, 0.5f}), Shows(Red));
  EXPECT_THAT(At({1.8f, -0.5f}), Shows(Blue));
  for (const Vec2& outside : {Vec2(0, -1.2f), Vec2(-1.2f, 1), Vec2(2.2f, 1)}) {
    EXPECT_THAT(At(outside), Shows(Black));
  }
}

TEST_F(GraphicsTest, SlicedSpriteKeepsItsBorder) {
  Bitmap framed(30, 30, Red);
  // Fills the middle 10 by 10 pixels, leaving a red border 10 pixels wide, which is one unit.
  for (int i = 0; i < 100; ++i) framed.At(10 + i % 10, 10 + i / 10) = Green;
  SpriteRenderer& frame = Put(Sprite::FromBitmap(framed, {10, Vec2(0.5f), {10, 10, 10, 10}}));
  frame.SetSize(Vec2(9, 4));
  // At width 9 the border spans 3.5 to 4.5. Plain stretching would make it three units wide, and
  // red would reach the point at 3.
  EXPECT_THAT(At({3.6f, 0}), Shows(Red));
  EXPECT_THAT(At({3, 0}), Shows(Green));
  // Two borders of one unit do not fit into a width of 1, so they shrink to meet in the middle.
  frame.SetSize(Vec2(1, 4));
  EXPECT_THAT(At({0.3f, 0}), Shows(Red));
  EXPECT_THAT(At({0.6f, 0}), Shows(Black));
}

TEST_F(GraphicsTest, AShrunkPictureIsAveragedAndNeverBleedsItsNeighbours) {
  // Drawn from the smallest mipmap of its page, each pixel of which is `period` pixels wide.
  for (const auto& [levels, period] : {std::pair(4, 8), {3, 4}}) {
    Bitmap stripes(160, 160, White);
    for (int i = 0; i < 160 * 160; ++i) {
      // The width is a multiple of the period, so this leaves one white column in every 8 or 4.
      if (i % period != 0) stripes.Pixels()[i] = Black;
    }
    AtlasBuilder builder(4096, levels);
    builder.Add("before", Bitmap(161, 161, Red));
    // At this scale one screen pixel covers a whole period, so it must show the average of one
    // white and otherwise black columns, 32 or 64.
    builder.Add("stripes", stripes, {10.0f * period});
    builder.Add("after", Bitmap(155, 155, Red));
    SpriteRenderer& sprite = Put(Atlas::Parse(builder.Build())->Get("stripes"), {0.03f, 0.03f});

    const auto grey = static_cast<std::uint8_t>(256 / period);
    EXPECT_THAT(At({0, 0}), Shows(Color32{grey, grey, grey, 255})) << levels;
    const Bitmap shot = Graphics::Get().Screenshot();
    // Grey and black have equal red and green; a trace of a red neighbour would break that.
    EXPECT_TRUE(std::ranges::all_of(shot.Pixels(), [](Color32 pixel) {
      return pixel.r == pixel.g;
    })) << levels;
    sprite.GetNode().DestroyNow();
  }
}

TEST_F(GraphicsTest, APictureInStraightAlphaIsDrawnAsItsPremultipliedTwin) {
  // Four by four blocks, each an alpha block of eight steps from opaque to transparent and a
  // colour block from red to blue, every pixel at other steps.
  using namespace block_compression;
  std::vector<std::uint8_t> blocks;
  for (int block = 0; block < 16; ++block) {
    std::uint64_t alphas = 0;
    std::uint32_t colors = 0;
    for (int i = 0; i < 16; ++i) {
      // An alpha index takes 3 bits and a colour index 2, so sixteen pixels fill 6 and 4 bytes,
      // lowest byte first. In block 1 the first pixel has alpha index 1 and colour index 2.
      alphas |= static_cast<std::uint64_t>((i + block) % 8) << 3 * i;
      colors |= static_cast<std::uint32_t>((i + 2 * block) % 4) << 2 * i;
    }
    blocks.insert(blocks.end(), {255, 0});
    for (int i = 0; i < 6; ++i) blocks.push_back(static_cast<std::uint8_t>(alphas >> 8 * i));
    blocks.insert(blocks.end(), {0x00, 0xF8, 0x1F, 0x00});
    for (int i = 0; i < 4; ++i) blocks.push_back(static_cast<std::uint8_t>(colors >> 8 * i));
  }
  const TexturePtr straight = Texture::FromBlocks(
      16, 16,
      [blocks] {
        // Each reader starts at the first block and moves on by what it hands out. Its span points
        // into the vector kept by the outer function, which must outlive it, and no more may be
        // asked for than is left.
        return [rest = std::span(blocks)](std::span<std::uint8_t> next) mutable {
          std::ranges::copy(rest.first(next.size()), next.begin());
          rest = rest.subspan(next.size());
        };
      },
      1, Format::Straight);
  const TexturePtr twin = Texture::FromDecoder(
      16, 16, [straight] { return straight->OpenReader(); }, 1);
  ASSERT_TRUE(straight->IsStraight());

  // A texel to a pixel, on black.
  Put(Sprite::FromTexture(straight, {10}), {-2.5f, 0});
  Put(Sprite::FromTexture(twin, {10}), {2.5f, 0});
  const Bitmap shot = Graphics::Get().Screenshot();
  int largest = 0;
  for (int y = 42; y < 58; ++y) {
    for (int x = 17; x < 33; ++x) {
      // The 16-pixel pictures are centred on pixels 25 and 75, so equal texels lie 50 apart.
      const Color32 a = shot.At(x, y), b = shot.At(x + 50, y);
      largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
  }
  EXPECT_LE(largest, 2);
}

TEST_F(GraphicsTest, CountsWhatTheGpuHoldsUntilATextureHasGone) {
  const GpuDevice& device = GlContext::Require().Device();
  // Uploads what the fixture itself needs, so that the count before holds nothing of this test.
  Graphics::Get().Screenshot();
  const std::size_t before = device.TextureBytes();
  SpriteRenderer& sprite = Put(Solid(Red));
  const std::size_t bytes = sprite.GetSprite()->GetTexture()->Bytes();
  Graphics::Get().Screenshot();
  EXPECT_EQ(device.TextureBytes(), before + bytes);
  // Drawing the same picture again must not upload it twice.
  Graphics::Get().Screenshot();
  EXPECT_EQ(device.TextureBytes(), before + bytes);

  // The sprite held the last reference to its texture. Its size was read earlier because the
  // sprite is gone after this.
  sprite.GetNode().DestroyNow();
  RunFrames();
  Graphics::Get().Screenshot();
  EXPECT_EQ(device.TextureBytes(), before);
}

TEST_F(GraphicsTest, AfterAReleaseTheNextFrameKeepsOnlyThePicturesThatItDraws) {
  const GpuDevice& device = GlContext::Require().Device();
  const Layer hidden = Layer::Named("Hidden");
  camera.SetCullingMask(LayerMask::AllBut(hidden));
  SpriteRenderer& painted = Put(Solid(Red));
  painted.GetNode().SetLayer(hidden);
  Camera& painter = scene.AddChild("painter").Add<Camera>(2);
  const TexturePtr target = Texture::MakeTarget(20, 20);
  painter.SetTarget(target);
  painter.SetCullingMask(hidden);
  Put(Solid(Green), {-3, 0});
  SpriteRenderer& left = Put(Solid(Blue), {3, 0});
  SpriteRenderer& canvas = Put(Sprite::FromTexture(target, {10}), {0, 3});
  Graphics::Get().Screenshot();
  const std::size_t all = device.TextureBytes();
  const std::size_t red = painted.GetSprite()->GetTexture()->Bytes();
  const std::size_t blue = left.GetSprite()->GetTexture()->Bytes();

  // Nothing goes until a release, and then only what the next frame does not draw.
  painter.SetEnabled(false);
  // Blue is now undrawn, and so is red, which just the painter's camera could see. Green stays in
  // view.
  left.SetEnabled(false);
  canvas.SetEnabled(false);
  Graphics::Get().Screenshot();
  EXPECT_EQ(device.TextureBytes(), all);
  Graphics::Get().ReleaseUndrawnPictures();
  EXPECT_THAT(At({-3, 0}), Shows(Green));
  // The target is still counted although its canvas was disabled, since its contents could not be
  // loaded again.
  EXPECT_EQ(device.TextureBytes(), all - red - blue);

  // A released picture comes back when it is drawn; a target keeps what its camera drew.
  left.SetEnabled(true);
  canvas.SetEnabled(true);
  EXPECT_THAT(At({3, 0}), Shows(Blue));
  EXPECT_THAT(At({0, 3.5f}), Shows(Red));
  // Red stays out: the canvas shows the painter's old drawing, and the disabled painter does not
  // ask for the red picture itself.
  EXPECT_EQ(device.TextureBytes(), all - red);
}

TEST_F(GraphicsTest, TheHeapGivesBackWhatTexturesFreedBeforeAPictureReplacesThem) {
  SpriteRenderer& red = Put(Solid(Red));
  // The counter keeps rising through the whole run, so a frame is judged by the difference.
  const auto returnsOf = [](const std::function<void()>& frame) {
    const int before = FreedMemoryReturns();
    frame();
    return FreedMemoryReturns() - before;
  };
  const auto shot = [] { Graphics::Get().Screenshot(); };
  shot();
  // What the upload unpacked through goes in the next frame, and then nothing is asked of the heap.
  EXPECT_EQ(returnsOf(shot), 1);
  EXPECT_EQ(returnsOf(shot), 0);

  // A frame that deletes a texture gives its memory back before it uploads the next picture, and
  // once more in the frame after.
  red.SetEnabled(false);
  Put(Solid(Blue), {3, 0});
  Graphics::Get().ReleaseUndrawnPictures();
  EXPECT_EQ(returnsOf(shot), 1);
  EXPECT_EQ(returnsOf(shot), 1);
  EXPECT_EQ(returnsOf(shot), 0);
}

TEST_F(GraphicsTest, TellsWhenARendererEntersAndLeavesTheView) {
  // The view ends at x = 5. At 7.5 the square lies wholly outside, and at 6.5 its left edge
  // reaches in.
  SpriteRenderer& sprite = Put(Solid(Red), {7.5f, 0});
  std::string events;
  sprite.onBecameVisible.ConnectUnowned([&] { events += "+"; });
  sprite.onBecameInvisible.ConnectUnowned([&] {
    events += "-";
    // The listener destroys the renderer that is raising the event, so the sprite must not be used
    // after this.
    sprite.GetNode().DestroyNow();
  });
  RunFrames(2);
  EXPECT_EQ(Graphics::Get().DrawCalls(), 0);
  sprite.GetNode().SetLocalPosition({6.5f, 0});
  // An extra drawing between frames must not report the entry a second time.
  Graphics::Get().Screenshot();
  RunFrames(2);
  EXPECT_EQ(events, "+");
  camera.SetOrthographicSize(2);
  RunFrames(2);
  EXPECT_EQ(events, "+-");
}

TEST_F(GraphicsTest, UnsoundPosesAndAThrowingRendererSpareTheRest) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A depth that is not a number compares as neither less nor greater, which would break the
  // ordering that a sort relies on.
  Put(Solid(Red), {nan, 0}).GetNode().SetDepth(nan);
  Put(Solid(Red)).GetNode().SetScale(0);
  scene.Add<Custom>([](DrawList&) { throw std::runtime_error("broken"); });
  Put(Solid(Green, 1e30f));
  EXPECT_NO_THROW(RunFrames());
  // Just the huge green square is drawn, and the one fault is that of the throwing renderer.
  EXPECT_EQ(Graphics::Get().DrawCalls(), 1);
  EXPECT_EQ(TakeFaults().size(), 1u);
}

}  // namespace
}  // namespace peel
