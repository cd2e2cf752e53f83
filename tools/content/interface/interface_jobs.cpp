#include "content/interface/interface_jobs.h"

#include <algorithm>

#include "content/art/to_bitmap.h"
#include "content/bake/content_error.h"
#include "content/bake/parallel.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"

namespace peel::content {
namespace {

// Raise this when the same inputs would bake differently.
constexpr int InterfaceVersion = 2;

// With the packer's padding, 16 icons fill a page exactly. Small pages let a screen unpack and
// hold only the icons of the lists that it draws.
constexpr int IconPixels = 240;
constexpr int IconPageSide = 1024;
// Three icons a row: the logo's six fill the page.
constexpr int SplashPageSide = 768;
// The parts are small, and a page much wider than they need holds mostly nothing.
constexpr int PartPageSide = 1024;
// The art set leaves this much of its square empty; props get the same room.
constexpr float IconFill = 0.9f;

struct Picture {
  std::string name;
  std::string origin;  // Where a designer would look to mend it.
  std::string svg;
  int list = 0;  // Pictures of one list share pages, which no other list's do.
};

using PictureList = std::vector<Picture>;

struct BakedSprite {
  Bitmap bitmap;
  SpriteSettings settings;
};

SliceBorder SliceOf(const Drawing& drawing) {
  const auto slice = drawing.rootAttributes.find("data-slice");
  if (slice == drawing.rootAttributes.end()) return {};
  std::vector<float> sides = ParseNumbers(slice->second);
  if (sides.size() == 1) sides.assign(4, float{sides[0]});
  const Vec2 size = drawing.viewBox.Size();
  if (sides.size() != 4 || std::ranges::min(sides) < 0 || sides[0] + sides[2] > size.x ||
      sides[1] + sides[3] > size.y) {
    throw ContentError("data-slice is one number or \"left top right bottom\", within the picture");
  }
  return {.left = sides[0], .bottom = sides[3], .right = sides[2], .top = sides[1]};
}

BakedSprite DrawPart(const Picture& picture, const ArtLibrary& art) {
  const Drawing drawing = Drawing::Parse(picture.svg);
  Surface surface = Surface::Covering(drawing.viewBox, 1);
  art.Draw(drawing.markup, surface);
  return {ToBitmap(surface), {.border = SliceOf(drawing)}};
}

BakedSprite DrawIcon(const Picture& picture, const ArtLibrary& art) {
  const Drawing* drawing = art.Set().Find(picture.name);
  const Figure prop{.art = picture.name, .size = IconFill};
  const Rect view =
      drawing ? drawing->viewBox : Rect::FromCenter(art.Bounds(prop).Center(), {1, 1});
  Surface surface(view, glm::ivec2(IconPixels));
  drawing ? surface.DrawSvg(drawing->markup) : art.Draw(prop, surface);
  return {ToBitmap(surface), {}};
}

void AddAtlasJob(Oven& oven, const std::string& atlasName, int pageSide, PictureList pictures,
                 const ArtLibrary& art, BakedSprite (*draw)(const Picture&, const ArtLibrary&)) {
  std::string sources = fmt::format("{}\n", pageSide);
  for (const Picture& picture : pictures) {
    sources += fmt::format("{}\n{}\n{}\n", picture.name, picture.list, picture.svg);
  }
  Fingerprint inputs;
  art.AddInputs(sources, inputs.Add(InterfaceVersion));

  oven.Add({atlasName, inputs, [atlasName, pageSide, pictures = std::move(pictures), &art, draw] {
              std::vector<BakedSprite> sprites(pictures.size());
              ParallelFor(pictures.size(), [&](size_t i) {
                sprites[i] = Blaming(pictures[i].origin, [&] { return draw(pictures[i], art); });
              });
              AtlasBuilder atlas(pageSide);
              for (size_t i = 0; i < pictures.size(); ++i) {
                if (i > 0 && pictures[i].list != pictures[i - 1].list) atlas.StartSet();
                atlas.Add(pictures[i].name, std::move(sprites[i].bitmap), sprites[i].settings);
              }
              return BakedFiles{{atlasName + std::string(Atlas::Extension), atlas.Build()}};
            }});
}

void AddIcons(const Path& list, int index, PictureList& icons) {
  for (const SourceLine& line : MeaningfulLines(ReadFile(list))) {
    if (std::ranges::count(icons, line.text, &Picture::name) > 0) continue;
    icons.push_back({line.text, fmt::format("{}:{}", list.string(), line.number), "", index});
  }
}

// In list order, so that a feature's icons share pages and pages that nobody draws stay packed.
// An icon that several lists name goes with the first of them: the common list, then the shell's
// (the logo and the loading page's doodles), then the features'.
PictureList ListedIcons(const Path& folder) {
  std::vector<Path> lists = FindFiles(folder, ".txt");
  std::ranges::stable_sort(lists, std::less(), [](const Path& list) {
    return list.stem() == "common" ? 0 : list.stem() == "shell" ? 1 : 2;
  });
  PictureList icons;
  for (int index = 0; index < static_cast<int>(lists.size()); ++index) {
    AddIcons(lists[index], index, icons);
  }
  return icons;
}

// The parts that `ui/splash.txt` lists come first, on pages of their own, since the splash's first
// frame unpacks every page that it draws from. Every screen draws some of them too.
void PutSplashPartsFirst(const Path& list, PictureList& parts) {
  for (const SourceLine& line : MeaningfulLines(ReadFile(list))) {
    const auto part = std::ranges::find(parts, line.text, &Picture::name);
    if (part == parts.end()) {
      throw ContentError("{}:{}: there is no ui/{}.svg", list.string(), line.number, line.text);
    }
    part->list = -1;
  }
  std::ranges::stable_partition(parts, [](const Picture& part) { return part.list < 0; });
}

}  // namespace

void AddInterfaceJobs(Oven& oven, const Path& contentFolder, const ArtLibrary& art) {
  AddAtlasJob(oven, "icons", IconPageSide, ListedIcons(contentFolder / "ui/icons"), art, DrawIcon);
  // Copies of the logo's icons: the splash's first frame unpacks their one small page, which no
  // screen after it draws.
  const Path splashIcons = contentFolder / "ui/splash-icons.txt";
  if (std::filesystem::exists(splashIcons)) {
    PictureList icons;
    AddIcons(splashIcons, 0, icons);
    AddAtlasJob(oven, "splash", SplashPageSide, std::move(icons), art, DrawIcon);
  }

  std::map<std::string, PictureList> partsByFolder;
  for (const Path& file : FindFiles(contentFolder / "ui", ".svg")) {
    partsByFolder[file.parent_path().lexically_relative(contentFolder)].push_back(
        {file.stem(), file.string(), ReadFile(file)});
  }
  const Path splashParts = contentFolder / "ui/splash.txt";
  if (std::filesystem::exists(splashParts)) PutSplashPartsFirst(splashParts, partsByFolder["ui"]);
  for (auto& [folder, parts] : partsByFolder) {
    AddAtlasJob(oven, folder, PartPageSide, std::move(parts), art, DrawPart);
  }
}

}  // namespace peel::content
