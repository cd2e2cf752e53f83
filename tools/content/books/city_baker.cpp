/*
 * Bakes a city book into a JSON template, an atlas of its backgrounds and buildings, and a cover
 * atlas. BakeCity first refuses a book in which FindCityFaults finds something, then hands it to a
 * single-use CityBaker, which fills the template and the atlas side by side and serializes them
 * once the last building is in. PaintCity composes a whole city into one picture, for the covers
 * here and for contact sheets. Both paths take their overlap from FrontToBackOrder, so covers and
 * template agree on which building hides which.
 */
#include "content/books/city_baker.h"

#include <algorithm>
#include <numeric>

#include <fmt/format.h>

#include "collections/city/city_book_template.h"
#include "content/art/to_bitmap.h"
#include "content/bake/content_error.h"
#include "content/books/book_rules.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "platform/bundle.h"

namespace peel::content {
namespace {

constexpr char BundleFolder[] = "bundles/";
// A city is never zoomed in on: its whole page fits a screen of about 1300 pixels.
constexpr float BuildingScale = 1;
constexpr float BuildingMargin = 4;
// Room for all of a city's buildings, so that they draw in one batch.
constexpr int BuildingPageSide = 4096;
// Below the first is the background.
constexpr int FirstSortingOrder = 10;
// Buildings get the orders 10, 14, 18 and so on, which leaves three free between neighbours.
constexpr int SortingOrderStep = 4;
const glm::ivec2 CoverPixels(448, 560);

// The largest part of the upright frame that has a cover's shape, about its middle.
Rect CoverView(const BookSource& book) {
  const Rect frame = *book.portrait;
  // Points per pixel along each axis; the smaller one keeps the view inside the frame. A frame of
  // 900 by 1000 gives 2.01 and 1.79, so the view is 800 by 1000.
  const Vec2 fit = frame.Size() / Vec2(CoverPixels);
  return Rect::FromCenter(frame.Center(), Vec2(CoverPixels) * std::min(fit.x, fit.y));
}

// Nearer buildings, whose feet are lower, go in front.
std::vector<size_t> FrontToBackOrder(const BookSource& book) {
  std::vector<size_t> order(book.buildings.size());
  std::iota(order.begin(), order.end(), 0);
  // The result runs from the farthest building to the nearest: y grows downwards, and what comes
  // later is drawn over what came before. Equal feet keep the book's order. The foot of the first
  // step decides, so a building needs at least one step.
  std::ranges::stable_sort(
      order, {}, [&](size_t index) { return book.buildings[index].steps[0].figure.foot.y; });
  return order;
}

class CityBaker {
 public:
  CityBaker(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art)
      : edition(edition), book(edition.book), drawn(drawn), art(art), page(book.pages[0].Area()) {}

  // Uses the baker up: `item` and `atlas` accumulate, so a second run would add the same pictures
  // again. The book must have both of its frames.
  BakedFiles Bake() && {
    item.size = page.Size() / PointsPerUnit;
    item.portrait = FrameOf(*book.portrait);
    item.landscape = FrameOf(*book.landscape);
    for (const DrawnBackdrop& backdrop : drawn.Backdrops()) {
      item.backgrounds.push_back(
          {AddTexture("page_lines", backdrop.lines), AddTexture("page_color", backdrop.color),
           ToWorld(backdrop.color.View().Center(), page), backdrop.sortingOrder});
    }
    // Sized beforehand, because buildings are added in drawing order but written at their index in
    // the book. The template thus keeps the book's order, and the overlap is carried by
    // sortingOrder.
    item.stickerSets.resize(book.buildings.size());
    const std::vector<size_t> order = FrontToBackOrder(book);
    for (size_t rank = 0; rank < order.size(); ++rank) {
      AddBuilding(order[rank], FirstSortingOrder + SortingOrderStep * static_cast<int>(rank));
    }

    const std::string address = std::string(BookTemplate::Folder) + edition.ItemName();
    const std::string json = item.Serialize();
    // What the game would refuse must not be published.
    CityBookTemplate::Parse(json, book.file.string());
    BakedFiles files{{address + std::string(BookTemplate::Extension), json},
                     {address + std::string(Atlas::Extension), atlas.Build()}};
    if (edition.IsDownloaded()) {
      Bundle bundle;
      for (auto& [name, bytes] : files) bundle.Add(name, std::move(bytes));
      files = {{BundleFolder + BundleFileName(address), bundle.Serialize()}};
    }
    // Merged after the bundling, so the covers stay a file of their own even when the edition is
    // downloaded.
    files.merge(BakeCovers());
    return files;
  }

 private:
  CityFrameTemplate FrameOf(const Rect& frame) const {
    return {ToWorld(frame.Center(), page), frame.Size() / PointsPerUnit};
  }

  std::string AddTexture(std::string name, const Surface& picture) {
    // The scale is in pixels per point, so this keeps a picture's size in the world whatever its
    // resolution: a scale of 2 gives 200 pixels per unit.
    atlas.AddAlone(name, ToBitmap(picture), {.pixelsPerUnit = picture.Scale() * PointsPerUnit});
    return name;
  }

  void AddBuilding(size_t index, int sortingOrder) {
    const BuildingSource& written = book.buildings[index];
    StickerSetTemplate& building = item.stickerSets[index];
    building = {.name = written.name,
                .foot = ToWorld(written.steps[0].figure.foot, page),
                .sortingOrder = sortingOrder};
    for (size_t step = 0; step < written.steps.size(); ++step) {
      const BuildingStepSource& level = written.steps[step];
      const Rect bounds =
          Blaming(book.WhereStep(index, step), [&] { return art.Bounds(level.figure); });
      Surface picture = Surface::Covering(bounds.Expanded(Vec2(BuildingMargin)), BuildingScale);
      art.Draw(level.figure, picture);
      // Its name is the building's mission name too.
      const std::string sprite = fmt::format("{}_{}", written.name, step);
      atlas.Add(sprite, ToBitmap(picture), {.pixelsPerUnit = picture.Scale() * PointsPerUnit});
      // A sprite is placed by the centre of its own picture, so levels of different sizes need no
      // common canvas. A level without a price costs 0.
      building.stickerUpgrades.push_back(
          {sprite, ToWorld(picture.View().Center(), page), level.cost.value_or(0)});
    }
  }

  BakedFiles BakeCovers() const {
    AtlasBuilder covers;
    const Rect view = CoverView(book);
    covers.AddAlone(WhiteCover, ToBitmap(PaintCity(drawn, art, -1, view, CoverPixels)));
    covers.AddAlone(ColoredCover,
                    ToBitmap(PaintCity(drawn, art, CityBookTemplate::LevelsPerBuilding - 1, view,
                                       CoverPixels)));
    return {{edition.CoverAtlas() + std::string(Atlas::Extension), covers.Build()}};
  }

  const Edition& edition;
  const BookSource& book;
  const DrawnBook& drawn;
  const ArtLibrary& art;
  // Initialized from `book`, so it must stay declared after it.
  const Rect page;
  CityBookTemplate item;
  AtlasBuilder atlas{BuildingPageSide};
};

}  // namespace

std::vector<std::string> FindCityFaults(const BookSource& book, const ArtLibrary& art) {
  std::vector<std::string> faults;
  const Rect page = book.pages[0].Area();
  for (size_t index = 0; index < book.buildings.size(); ++index) {
    for (size_t step = 0; step < book.buildings[index].steps.size(); ++step) {
      const std::string where = book.WhereStep(index, step);
      const Rect bounds =
          Blaming(where, [&] { return art.Bounds(book.buildings[index].steps[step].figure); });
      // The page is wrapped in an optional to share a type with the frames, of which a missing one
      // is skipped. A level that crosses several borders yields a message for each.
      for (const auto& [frame, name] : {std::pair(std::optional(page), "the page"),
                                        {book.portrait, "portrait:"},
                                        {book.landscape, "landscape:"}}) {
        if (!frame || frame->Contains(bounds)) continue;
        faults.push_back(
            fmt::format("{}: it reaches {:.0f} to {:.0f} across and {:.0f} to {:.0f} "
                        "down, beyond {}",
                        where, bounds.min.x, bounds.max.x, bounds.min.y, bounds.max.y, name));
      }
    }
  }
  return faults;
}

BakedFiles BakeCity(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art) {
  Refuse(FindCityFaults(edition.book, art));
  return CityBaker(edition, drawn, art).Bake();
}

Surface PaintCity(const DrawnBook& drawn, const ArtLibrary& art, int level, const Rect& view,
                  glm::ivec2 pixels) {
  const BookSource& book = drawn.Source();
  Surface picture(view, pixels);
  drawn.Paint(0, level < 0 ? PageState::Blank : PageState::Finished, picture);
  if (level < 0) return picture;
  for (const size_t index : FrontToBackOrder(book)) {
    const auto& steps = book.buildings[index].steps;
    // A building with fewer levels shows its last one: with 3 steps, level 4 draws step 2. The
    // early return keeps -1 out of this unsigned comparison, where it would count as huge.
    art.Draw(steps[std::min<size_t>(level, steps.size() - 1)].figure, picture);
  }
  return picture;
}

}  // namespace peel::content
