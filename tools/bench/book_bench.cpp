// Opening the largest downloaded book: from its bundle's bytes to the first picture of its page.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "engine/assets/atlas.h"
#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "platform/bundle.h"
#include "puzzle/board/book_template.h"

namespace peel {
namespace {

// Compares sizes on disk and keeps the first of equals. An empty folder gives an empty path.
std::string LargestBundle(Files& files) {
  const std::string folder = files.ContentPath("bundles/Items");
  std::string largest;
  for (const std::string& name : files.List(folder)) {
    const std::string path = JoinPath(folder, name);
    if (largest.empty() || files.SizeOf(path) > files.SizeOf(largest)) largest = path;
  }
  return largest;
}

// Builds only the first page's camera and its first background, so the book needs at least one of
// each. All the book's stickers are added, each in its white form.
void ShowPage(const BookTemplate& book, const Atlas& atlas, Node& page) {
  page.AddChild("camera").Add<Camera>(book.pages[0].size.y / 2);
  const BackgroundTemplate& background = book.pages[0].backgrounds[0];
  for (const std::string& name : {background.spriteFullColored, background.spriteNone}) {
    page.AddChild("background").Add<SpriteRenderer>(atlas.Get(name), 0);
  }
  for (const StickerTemplate& sticker : book.stickers) {
    Node& slot = page.AddChild("slot");
    slot.SetLocalPosition(sticker.position);
    slot.Add<SpriteRenderer>(atlas.Get(sticker.white), sticker.sortingOrder);
  }
}

void OpenLargestBook(benchmark::State& state) {
  Files files({.content = CONTENT_FOLDER});
  Engine engine({});
  const std::string file = LargestBundle(files);
  // The address is the file's name without its extension, so abc.ext becomes Items/abc; the
  // entries inside the bundle are looked up by it.
  const std::string address = "Items/" + std::filesystem::path(file).stem().string();
  state.SetLabel(address);
  // The first frame makes the window and the shaders, which no book pays for.
  Graphics::Get().Draw();
  for (auto _ : state) {
    // Taken anew in each round, so that the texture counter shows this book's share alone.
    const size_t bytesBefore = Texture::TotalBytes();
    const Bundle bundle = Bundle::Parse(files.Read(file));
    const BookTemplate book = BookTemplate::Parse(bundle.At(address + ".json"), address);
    Node& page = World::Get().Survivors().AddChild("page");
    ShowPage(book, *Atlas::Parse(bundle.At(address + ".atlas")), page);
    engine.RunFrame(0);
    Graphics::Get().Draw();
    // Waits for the graphics work to end; otherwise the time could stop while drawing is still
    // queued.
    GlContext::Require().Finish();

    // Reading the counters and clearing up are not timed. The counters come first, while the page
    // and its textures still exist, and each round overwrites the last one's values.
    state.PauseTiming();
    state.counters["stickers"] = static_cast<double>(book.stickers.size());
    state.counters["textureMB"] = static_cast<double>(Texture::TotalBytes() - bytesBefore) / 1e6;
    state.counters["drawCalls"] = Graphics::Get().DrawCalls();
    page.DestroyNow();
    // One more frame after the page is destroyed lets the engine settle before the next timed
    // round.
    engine.RunFrame(0);
    state.ResumeTiming();
  }
}
// Wall time is measured because processor time would miss the waits for files and graphics.
BENCHMARK(OpenLargestBook)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace peel
