/*
 * Times the engine's drawing of sprites, from an empty window up to a full page of stickers, with
 * SDL's own renderer as a measure to hold it against. A Stage supplies the engine and a camera;
 * the benchmarks hang nodes under its root, and its DrawFrame runs, draws and waits for one frame.
 * The pictures are generated and packed into an atlas in memory before any sprite asks for one by
 * its number. Random numbers come from fixed seeds, so repeated runs work on the same scene.
 */
#include <memory>
#include <vector>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "drive/process_memory.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "engine/base/files.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"

namespace peel {
namespace {

constexpr int Width = 540;
constexpr int Height = 960;
constexpr double FrameSeconds = 1.0 / 60;
constexpr int SpriteCount = 5000;
constexpr int SpriteSide = 32;
constexpr int PictureCount = 64;

/// A disc of a colour of its own.
Bitmap Picture(int side, int index) {
  Bitmap bitmap(side, side);
  Random random(index);
  const Color color = Color::Hex(static_cast<uint32_t>(random.NextBits()));
  const float radius = static_cast<float>(side) / 2;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // The alpha is the pixel centre's distance inside the rim, so the edge fades over about a
      // pixel. With side 32, pixel (0, 16) lies 15.51 from the centre and gets 0.49. Further in
      // the value exceeds 1 and in the corners it is negative, so the conversion has to bring it
      // into range.
      bitmap.At(x, y) =
          ToColor32(color.WithAlpha(radius - Distance(Vec2(x, y) + 0.5f, Vec2(radius))));
    }
  }
  return bitmap;
}

// Each picture is named by its index, "0" to count - 1, and the benchmarks look sprites up by that
// text.
std::string AtlasFile(int count, int side, float pixelsPerUnit) {
  AtlasBuilder builder;
  for (int i = 0; i < count; ++i) builder.Add(std::to_string(i), Picture(side, i), {pixelsPerUnit});
  return builder.Build();
}

/// Points that drift across the screen and wrap around.
struct Swarm {
  // Both moving benchmarks build their swarm from this one seed, so they draw the same paths.
  Swarm() {
    Random random(1);
    for (int i = 0; i < SpriteCount; ++i) {
      positions.emplace_back(random.Value() * Width, random.Value() * Height);
      velocities.push_back(random.InsideUnitCircle() * 3.0f);
    }
  }

  // Advances point i by one step, so it must be called once per sprite and frame. Taking the floor
  // wraps both ways: x = 541 becomes 1, and x = -3 becomes 537.
  Vec2 Move(int i) {
    Vec2& position = positions[i] += velocities[i];
    position -=
        Vec2(Width * std::floor(position.x / Width), Height * std::floor(position.y / Height));
    return position;
  }

  std::vector<Vec2> positions;
  std::vector<Vec2> velocities;
};

/// An engine whose camera sees one world unit a pixel.
struct Stage {
  Stage() {
    Node& camera = root.AddChild("camera");
    // Centred at (270, 480) with a half height of 480, the camera sees x from 0 to 540 and y from
    // 0 to 960, the range in which Swarm keeps its points.
    camera.SetLocalPosition(Vec2(Width, Height) / 2.0f);
    camera.Add<Camera>(Height / 2);
  }

  void DrawFrame() {
    engine.RunFrame(FrameSeconds);
    Graphics::Get().Draw();
    // Waits for GL to finish, so that the drawing is counted in the iteration that asked for it.
    GlContext::Require().Finish();
  }

  // Members are built in this order and destroyed in reverse: the root is fetched from the World
  // only once the engine stands.
  Files files{{}};
  Engine engine{{.screenWidth = Width, .screenHeight = Height}};
  Node& root = World::Get().Survivors();
};

void MovingSprites(benchmark::State& state) {
  Stage stage;
  const AtlasPtr atlas = Atlas::Parse(AtlasFile(PictureCount, SpriteSide, 1));
  std::vector<Node*> nodes;
  for (int i = 0; i < SpriteCount; ++i) {
    nodes.push_back(&stage.root.AddChild("sprite"));
    nodes.back()->Add<SpriteRenderer>(atlas->Get(std::to_string(i % PictureCount)));
  }
  Swarm swarm;
  for (auto _ : state) {
    for (int i = 0; i < SpriteCount; ++i) nodes[i]->SetLocalPosition(swarm.Move(i));
    stage.DrawFrame();
  }
  state.counters["drawCalls"] = Graphics::Get().DrawCalls();
}

/// The yardstick: the same sprites from the same page, filtered and blended by SDL's renderer.
void MovingSpritesWithSdl(benchmark::State& state) {
  // The hints come before what reads them: the driver before the video subsystem starts, the scale
  // quality before the texture is created. The override priority beats a driver set in the
  // environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_InitSubSystem(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("", 0, 0, Width, Height, SDL_WINDOW_HIDDEN);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0) return state.SkipWithError(SDL_GetError());
  state.SetLabel(info.name);

  const AtlasPtr atlas = Atlas::Parse(AtlasFile(PictureCount, SpriteSide, 1));
  // Only the first page is copied, so all the pictures have to fit on it.
  const Bitmap page = Sprite::FromTexture(atlas->Pages()[0])->ReadPixels();
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, page.Width(), page.Height());
  SDL_UpdateTexture(texture, nullptr, page.Pixels().data(), page.Width() * int{sizeof(Color32)});
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  Swarm swarm;
  for (auto _ : state) {
    SDL_RenderClear(renderer);
    for (int i = 0; i < SpriteCount; ++i) {
      const PixelRegion region = atlas->Sprites()[i % PictureCount].Region();
      const SDL_Rect from{region.x, region.y, region.width, region.height};
      // SDL places a copy by its corner while the swarm's points are centres, hence the half side
      // of 16.
      const Vec2 corner = swarm.Move(i) - SpriteSide / 2.0f;
      const SDL_FRect to{corner.x, corner.y, SpriteSide, SpriteSide};
      SDL_RenderCopyF(renderer, texture, &from, &to);
    }
    // Reading a pixel waits until the frame is done.
    const SDL_Rect corner{0, 0, 1, 1};
    Color32 pixel;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

/// The memory of a window that shows nothing, to set the game's against. Run it alone.
void EmptyWindow(benchmark::State& state) {
  Stage stage;
  for (auto _ : state) stage.DrawFrame();
  // A high-water mark never falls, so benchmarks run earlier in the same process would show in it.
  state.counters["peakMemoryMB"] = static_cast<double>(ProcessMemory("VmHWM")) / 1e6;
}

/// Stands in for a slot's number.
class Number : public Renderer {
 public:
  explicit Number(TexturePtr field) : field(std::move(field)) {}

  void Draw(DrawList& list) override {
    list.AddGlyphs(*field, QuadOf(Rect::FromCenter(Vec2(0), {24, 16}), {}, {0, 0, 0, 255}));
  }

 private:
  TexturePtr field;
};

/// A page of `count` overlapping stickers from one atlas, each followed by its number, and
/// every `paintedEvery`th one on the paint material. A page of more is seen from further away, so
/// that it fills the same screen.
void LayOutPage(Node& root, const Atlas& atlas, int paintedEvery, int count = 250) {
  const SpritePtr background =
      Sprite::FromBitmap(Bitmap(Width, Height, {255, 255, 255, 255}), {1, {0, 0}});
  root.Add<SpriteRenderer>(background, -1);
  const TexturePtr field = Texture::MakeField(512, 512);
  const MaterialPtr paint = Material::Make(Shader::Paint);
  paint->SetTexture("_MaskTex", Texture::MakeTarget(256, 256));

  Random random(2);
  // Four times the stickers halve the scale: 250 give scale 1 and 12 columns, 1,000 give 0.5 and
  // 24. Either way the columns span 540 units and the rows 945.
  const float scale = std::sqrt(250.0f / static_cast<float>(count));
  const int columns = RoundToInt(12 / scale);
  for (int i = 0; i < count; ++i) {
    Node& node = root.AddChild("sticker");
    node.SetLocalPosition(Vec2(i % columns + random.Value(), i / columns + random.Value()) * 45.0f *
                          scale);
    node.SetScale(scale);
    // 37 shares no factor with 250, so the first 250 stickers use every picture once, in the order
    // 0, 37, 74 and so on. Even sorting orders for stickers and odd ones for numbers put each
    // number above its own sticker and below the next.
    auto& sprite = node.Add<SpriteRenderer>(atlas.Get(std::to_string(i * 37 % 250)), 2 * i);
    node.Add<Number>(field).SetSortingOrder(2 * i + 1);
    // Zero means no painted stickers, and testing it first also keeps the remainder from dividing
    // by zero. With 3, stickers 0, 3, 6 and so on are painted, 84 of 250.
    if (paintedEvery == 0 || i % paintedEvery != 0) continue;
    sprite.SetMaterial(paint);
    // The paint material is shared, so what differs between stickers goes into the sprite's own
    // overrides.
    sprite.Overrides().SetTexture("_ColorTex", atlas.Get(std::to_string(i % 250)));
    sprite.Overrides().SetVector("_Offset", Vec4(random.Value()));
  }
}

// Built on first use and then kept, so the costly packing happens once, ahead of the timed loops.
const std::string& BookAtlasFile() {
  static const std::string file = AtlasFile(250, 240, 4);
  return file;
}

template <bool IsDrawn>
void StickerPage(benchmark::State& state) {
  Stage stage;
  LayOutPage(stage.root, *Atlas::Parse(BookAtlasFile()), static_cast<int>(state.range(0)),
             static_cast<int>(state.range(1)));
  // The first picture is drawn untimed, so its one-off costs stay out of the loop. The undrawn
  // variant runs the engine's frame without Graphics' Draw or the wait for GL.
  if (IsDrawn) stage.DrawFrame();
  for (auto _ : state) IsDrawn ? stage.DrawFrame() : stage.engine.RunFrame(FrameSeconds);
  state.counters["drawCalls"] = Graphics::Get().DrawCalls();
}

/// From the atlas's bytes to the first picture, with 64 MB of pixels to unpack.
void OpenStickerPage(benchmark::State& state) {
  const std::string& file = BookAtlasFile();
  for (auto _ : state) {
    // The timer is not paused, so starting and tearing down the engine count in each iteration
    // too.
    Stage stage;
    LayOutPage(stage.root, *Atlas::Parse(file), 0);
    stage.DrawFrame();
  }
}

// The rasteriser's threads count too.
void WholeProcess(benchmark::internal::Benchmark* run) {
  run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime()->MinWarmUpTime(0.3);
}

BENCHMARK(EmptyWindow)->Apply(WholeProcess);
BENCHMARK(MovingSpritesWithSdl)->Apply(WholeProcess);
BENCHMARK(MovingSprites)->Apply(WholeProcess);
// A book of 1,000 stickers against one of 250.
void Pages(benchmark::internal::Benchmark* run) {
  run->ArgNames({"paintedEvery", "stickers"});
  // Gives four runs, each of 250 and 1,000 stickers with none and with every third painted; the
  // order of the arguments must match range(0) and range(1) in StickerPage.
  for (const int stickers : {250, 1000}) run->Args({0, stickers})->Args({3, stickers});
  run->Apply(WholeProcess);
}

BENCHMARK(StickerPage<false>)->Name("StickerPageBatched")->Apply(Pages);
BENCHMARK(StickerPage<true>)->Name("StickerPageDrawn")->Apply(Pages);
BENCHMARK(OpenStickerPage)->Apply(WholeProcess);

}  // namespace
}  // namespace peel
