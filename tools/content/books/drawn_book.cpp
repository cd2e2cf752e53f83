/*
 * Draws the pictures of a book once, in the constructor, and answers questions about them
 * afterwards. Scales and sorting orders are settled first, because drawing needs the one and
 * number placement the other. Backdrops and stickers are then drawn in parallel, each task filling
 * its own element, and a second pass puts the numbers in, since a number must avoid the shapes of
 * its neighbours. Faults and Paint only read the result: the one tells which stickers lie badly,
 * the other stacks the pictures of one sheet from back to front.
 */
#include "content/books/drawn_book.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "content/bake/content_error.h"
#include "content/bake/parallel.h"
#include "content/books/line_version.h"

namespace peel::content {
namespace {

// The pixels that a book may spend on each of its three kinds of sticker picture and on each of
// its two kinds of backdrop: about 100 MB in all, with padding and mipmaps.
constexpr float StickerPixelBudget = 3.2e6f;
constexpr float BackdropPixelBudget = 4e6f;
// The closest zoom shows six units, so this is pixel for pixel on a screen 960 high.
constexpr float FinestStickerScale = 1.6f;
constexpr float FinestBackdropScale = 1.28f;
// The shape of a layer, a rig or a final picture only has to tell whether it hides a number.
constexpr float CoverShapeScale = 0.4f;

// Below the first are the backgrounds. Between two are a sticker's echo, outline and rig.
constexpr int FirstSortingOrder = 10;
constexpr int SortingOrderStep = 4;
// Above the main page's background, which stays at 0, and below the layers and stickers, which
// start at 10.
constexpr int StripSortingOrder = 1;

constexpr float LeastNumberHeight = 26;
// A nested page cannot be zoomed.
constexpr float LeastNestedNumberHeight = 32;
constexpr float NumberRim = 3;
constexpr std::string_view NumberColor = "#5A5378";

// Art may lean this far out of its page.
constexpr float PageOverhang = 4;

// Pixels grow with the square of the scale, hence the root. Rounding down to hundredths keeps the
// total within the budget: an area of 8,000,000 with 3,200,000 pixels gives 0.632, so 0.63. An
// area of 1,000,000 would give 1.78 and is held to `finest`. The floor of 1 under the area avoids
// a division by zero in a book without stickers.
float ScaleWithin(float pixelBudget, float area, float finest) {
  return std::min(finest, std::floor(100 * std::sqrt(pixelBudget / std::max(area, 1.0f))) / 100);
}

// The margin of one least number height lets the field tell true distances that far outside the
// shape; beyond its view it knows only a lower bound.
DistanceField CoverShapeOf(const Surface& picture) {
  Surface coarse =
      Surface::Covering(picture.View().Expanded(Vec2(LeastNumberHeight)), CoverShapeScale);
  coarse.Draw(picture);
  return DistanceField(coarse);
}

}  // namespace

DrawnBook::DrawnBook(const BookSource& source, const ArtLibrary& art)
    : source(source), art(art), stickers(source.stickers.size()) {
  // The list must be complete before anything is drawn, because the tasks and the sorting entries
  // hold references into it.
  for (size_t page = 0; page < source.pages.size(); ++page) {
    for (size_t layer = 0; layer < source.pages[page].backdrops.size(); ++layer) {
      backdrops.push_back({.page = page, .layer = layer});
    }
  }
  ChooseScales();
  AssignSortingOrders();
  ParallelFor(backdrops.size() + stickers.size(), [&](size_t index) {
    if (index < backdrops.size()) return DrawBackdrop(backdrops[index]);
    index -= backdrops.size();
    Blaming(source.WhereSticker(index), [&] { DrawSticker(index); });
  });
  // CoversOf reads the silhouettes, later shapes and layer shapes of other elements, so this
  // cannot join the first pass. It reads no number, so the numbers do not wait for each other.
  ParallelFor(stickers.size(), [&](size_t index) { DrawNumber(index); });
}

// One scale serves all stickers and another all backdrops, so a book with more art is drawn
// coarser throughout. Only bounds are needed here, not drawings.
void DrawnBook::ChooseScales() {
  float stickerArea = 0;
  for (size_t index = 0; index < stickers.size(); ++index) {
    stickerArea += Blaming(source.WhereSticker(index), [&] {
      return StickerArt::FrameOf(art.Bounds(source.stickers[index].figure)).Area();
    });
  }
  stickerScale = ScaleWithin(StickerPixelBudget, stickerArea, FinestStickerScale);

  // Layers are cut down to what they hold, which is seldom more than this share of a page.
  constexpr float LayerShare = 0.25f;
  float backdropArea = 0;
  for (const DrawnBackdrop& backdrop : backdrops) {
    // A page of 2,000,000 with a background and two layers counts as 3,000,000, which on the
    // budget of a single page gives a scale of 1.15.
    backdropArea +=
        source.pages[backdrop.page].Area().Area() * (backdrop.layer > 0 ? LayerShare : 1);
  }
  // Further pages get a budget of their own, or they would blur the main one.
  const float budget = BackdropPixelBudget * (source.pages.size() > 1 ? 1.5f : 1);
  backdropScale = ScaleWithin(budget, backdropArea, FinestBackdropScale);
}

// Nearer things, whose depth is greater, go in front; among equals, later ones do.
void DrawnBook::AssignSortingOrders() {
  struct Entry {
    size_t sheet;
    float depth;
    int* sortingOrder;
  };
  // Each entry points at the field to fill, so sorting the entries leaves stickers and backdrops
  // where they are. Stickers are entered first, so a layer of equal depth lies in front of them.
  std::vector<Entry> entries;
  for (size_t index = 0; index < stickers.size(); ++index) {
    const StickerSource& sticker = source.stickers[index];
    entries.push_back({source.SheetOf(sticker), sticker.depth, &stickers[index].sortingOrder});
  }
  for (DrawnBackdrop& backdrop : backdrops) {
    const PageSource& page = source.pages[backdrop.page];
    if (page.kind == PageKind::Strip) backdrop.sortingOrder = StripSortingOrder;
    // Backgrounds take no place in the sequence. The layers of a strip get their strip order
    // replaced below.
    if (backdrop.layer == 0) continue;
    entries.push_back(
        {SheetOf(backdrop), page.backdrops[backdrop.layer].depth, &backdrop.sortingOrder});
  }
  std::ranges::stable_sort(entries, {}, &Entry::depth);
  // Each sheet counts for itself, so its entries get 10, 14, 18 and so on from back to front.
  // Strips count along with the main page, on which they lie.
  std::vector<int> taken(source.pages.size());
  for (const Entry& entry : entries) {
    *entry.sortingOrder = FirstSortingOrder + SortingOrderStep * taken[entry.sheet]++;
  }
}

void DrawnBook::DrawBackdrop(DrawnBackdrop& backdrop) const {
  const PageSource& page = source.pages[backdrop.page];
  const Backdrop& written = page.backdrops[backdrop.layer];
  Blaming(written.file.string(), [&] {
    backdrop.color = Surface::Covering(page.Area(), backdropScale);
    // A background is opaque, so that the page has a hard edge whatever its author left bare.
    if (backdrop.layer == 0)
      std::ranges::fill(backdrop.color.Pixels(), Surface::Pixel{255, 255, 255, 255});
    // A drawing is written from its page's own corner, while pictures use the coordinates of the
    // sheet.
    const auto onPage = [&page](std::string_view markup) {
      return fmt::format(R"svg(<g transform="translate({} {})">{}</g>)svg", page.origin.x,
                         page.origin.y, markup);
    };
    art.Draw(onPage(written.drawing.markup), backdrop.color);
    if (backdrop.layer > 0) {
      const Rect ink = backdrop.color.InkBounds();
      if (ink.IsEmpty()) throw ContentError("nothing is drawn on it");
      backdrop.color = backdrop.color.Cropped(ink.Expanded(Vec2(PageOverhang)));
      backdrop.shape = CoverShapeOf(backdrop.color);
    }
    // This follows the cropping, so that both versions have the same view and one position fits
    // both. Lettering is drawn again on top, in ink, or it would stay as pale as the rest.
    backdrop.lines = LineVersion(backdrop.color);
    if (const std::string lettering = LetteringInInk(written.drawing.markup); !lettering.empty()) {
      art.Draw(onPage(lettering), backdrop.lines);
    }
  });
}

// Fills everything of a sticker but its number. The rig comes before the early return because a
// sticker that opens nothing may still have one.
void DrawnBook::DrawSticker(size_t index) {
  const StickerSource& written = source.stickers[index];
  DrawnSticker& sticker = stickers[index];
  sticker.art = StickerArt::Draw(written.figure, stickerScale, art);
  for (const RigPartSource& part : written.rig) {
    sticker.rig.push_back(
        Surface::Covering(art.Bounds(part.figure).Expanded(Vec2(2)), stickerScale));
    art.Draw(part.figure, sticker.rig.back());
    sticker.laterShapes.push_back(CoverShapeOf(sticker.rig.back()));
  }
  if (written.opens == 0) return;

  // The final picture stands on the same foot, but must be centred on the slot like the others.
  Figure figure = written.figure;
  if (!written.finalArt.empty()) figure.art = written.finalArt;
  const Rect frame = StickerArt::FrameOf(art.Bounds(figure));
  const Vec2 centre = sticker.art.bounds.Center();
  // The frame is widened to the same reach on either side of the old centre. With the centre at x
  // 100 and a frame from 60 to 130, the reach is 40 and the picture spans 60 to 140.
  const Vec2 reach = glm::max(frame.max - centre, centre - frame.min);
  sticker.final = Surface::Covering(Rect::FromCenter(centre, 2.0f * reach), stickerScale);
  art.Draw(figure, sticker.final);
  // Without art of its own the final picture repeats the figure, whose silhouette is already among
  // the covers.
  if (!written.finalArt.empty()) sticker.laterShapes.push_back(CoverShapeOf(sticker.final));
}

// A height of 0 from PlaceNumber means that no place was found. The numbered picture is then the
// plain white one, and Faults reports the sticker unless it is a build.
void DrawnBook::DrawNumber(size_t index) {
  DrawnSticker& sticker = stickers[index];
  const PageSource& page = source.pages[source.stickers[index].page];
  const std::string text = std::to_string(index + 1);
  const float least = page.kind == PageKind::Nested ? LeastNestedNumberHeight : LeastNumberHeight;
  sticker.number = PlaceNumber(sticker.art.silhouette, CoversOf(index),
                               {art.Letters().Width(text, 1), least, page.Area()});
  sticker.numbered = sticker.art.white.Cropped(sticker.art.white.View());
  if (sticker.number.height == 0) return;
  sticker.numbered.DrawSvg(art.Letters().Markup(text, sticker.number.centre, sticker.number.height,
                                                NumberColor, "#fff", NumberRim));
}

size_t DrawnBook::SheetOf(const DrawnBackdrop& backdrop) const {
  return source.pages[backdrop.page].kind == PageKind::Nested ? backdrop.page : 0;
}

// Follows chains: if 2 reveals 5 and 5 reveals 9, then 2 reveals 9. Only steps to a higher index
// are followed, so the recursion ends even if the stickers reveal each other in a circle.
bool DrawnBook::Reveals(size_t index, size_t other) const {
  return std::ranges::any_of(source.stickers[index].reveals, [&](size_t next) {
    return next == other || (next > index && Reveals(next, other));
  });
}

// The covers point at shapes inside `stickers` and `backdrops`, so they must not outlive those.
// Names, when asked for, are added in step with the covers.
std::vector<Cover> DrawnBook::CoversOf(size_t index, std::vector<std::string>* names) const {
  const size_t sheet = source.SheetOf(source.stickers[index]);
  const DrawnSticker& slot = stickers[index];
  std::vector<Cover> covers;
  const auto consider = [&](const Cover& cover, int sortingOrder, const std::string& name) {
    const Rect reach = cover.shape->View().Moved(cover.offset);
    // Whatever sorts behind the slot cannot hide its number. The view includes the margin around a
    // shape, so a thing that merely comes near is kept as well.
    if (sortingOrder < slot.sortingOrder || !reach.Overlaps(slot.art.bounds)) return;
    covers.push_back(cover);
    if (names) names->push_back(name);
  };
  for (size_t other = 0; other < stickers.size(); ++other) {
    const StickerSource& written = source.stickers[other];
    // What this sticker reveals, directly or through others, is not there while its slot is empty.
    if (other == index || source.SheetOf(written) != sheet || Reveals(index, other)) continue;
    const auto considerShape = [&](const DistanceField& shape, const std::string& name) {
      const int order = stickers[other].sortingOrder;
      consider({&shape}, order, name);
      // A moving sticker may be at either end of its way when the slot is still empty, so both
      // places count.
      if (written.movesTo) consider({&shape, written.Travel()}, order, name + " once moved");
    };
    considerShape(stickers[other].art.silhouette, written.id);
    for (const DistanceField& shape : stickers[other].laterShapes) {
      considerShape(shape, "what " + written.id + " becomes");
    }
  }
  for (const DrawnBackdrop& backdrop : backdrops) {
    // Backgrounds lie below every slot, and no shape was measured for them.
    if (backdrop.layer == 0 || SheetOf(backdrop) != sheet) continue;
    consider({&backdrop.shape}, backdrop.sortingOrder, "a layer");
  }
  return covers;
}

// Reports at most one fault for a sticker: the number is looked at only if the sticker stays
// within its page, both where it is placed and where it moves to.
std::vector<std::string> DrawnBook::Faults() const {
  std::vector<std::string> faults;
  for (size_t index = 0; index < stickers.size(); ++index) {
    const StickerSource& written = source.stickers[index];
    const Rect& bounds = stickers[index].art.bounds;
    const auto report = [&](std::string_view fault) {
      faults.push_back(fmt::format("{}: {} (it spans x {:.0f} to {:.0f}, y {:.0f} to {:.0f})",
                                   source.WhereSticker(index), fault, bounds.min.x, bounds.max.x,
                                   bounds.min.y, bounds.max.y));
    };
    // The camera can lift any point of the page above the tray, and nothing beyond it.
    const Rect page = source.pages[written.page].Area().Expanded(Vec2(PageOverhang));
    if (!page.Contains(bounds) || !page.Contains(bounds.Moved(written.Travel()))) {
      report("it does not stay within its page");
    } else if (stickers[index].number.height == 0 && !written.isBuild) {
      // The placement keeps no covers, so they are gathered again for their names. With none near,
      // size alone is to blame.
      std::vector<std::string> names;
      CoversOf(index, &names);
      report(names.empty() ? "it is too small for its number"
                           : fmt::format("its number is covered by {}", fmt::join(names, ", ")));
    }
  }
  return faults;
}

// Strokes only point at the finished pictures. The surface decides which part of the sheet is seen
// and at what scale.
void DrawnBook::Paint(size_t sheet, PageState state, Surface& surface) const {
  struct Stroke {
    int sortingOrder;
    const Surface* picture;
    Vec2 offset{0};
  };
  const bool isFinished = state == PageState::Finished;
  std::vector<Stroke> strokes;
  for (const DrawnBackdrop& backdrop : backdrops) {
    if (SheetOf(backdrop) != sheet) continue;
    strokes.push_back({backdrop.sortingOrder, isFinished ? &backdrop.color : &backdrop.lines});
  }
  for (size_t index = 0; index < stickers.size(); ++index) {
    const StickerSource& written = source.stickers[index];
    const DrawnSticker& sticker = stickers[index];
    if (source.SheetOf(written) != sheet) continue;
    const int order = sticker.sortingOrder;
    if (isFinished) {
      strokes.push_back(
          {order, written.opens ? &sticker.final : &sticker.art.color, written.Travel()});
      for (const Surface& part : sticker.rig) strokes.push_back({order, &part, written.Travel()});
    } else if (written.isBuild) {
      // A build sticker has no slot to fill, so it shows its colours from the start.
      strokes.push_back({order, &sticker.art.color});
    } else {
      strokes.push_back(
          {order, state == PageState::Numbered ? &sticker.numbered : &sticker.art.white});
    }
  }
  // A rig shares the order of its sticker and was added after it; a stable sort keeps it on top.
  std::ranges::stable_sort(strokes, {}, &Stroke::sortingOrder);
  for (const Stroke& stroke : strokes) {
    surface.Draw(*stroke.picture, stroke.picture->View().Moved(stroke.offset));
  }
}

}  // namespace peel::content
