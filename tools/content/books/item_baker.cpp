/*
 * Turns one edition of a drawn book into the files that the game loads. Bake walks the pages and
 * then the stickers, filling two things side by side: a template that describes the level and an
 * atlas that holds its pictures. The sprite names tie them together, for each picture is added to
 * the atlas under the name that the template records. Positions are converted from points on a
 * sheet to units from its centre. The template must survive being parsed again before anything is
 * returned.
 */
#include "content/books/item_baker.h"

#include <utility>

#include <fmt/format.h>

#include "content/art/block_encoder.h"
#include "content/art/to_bitmap.h"
#include "content/books/book_rules.h"
#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "platform/bundle.h"

namespace peel::content {
namespace {

constexpr char BundleFolder[] = "bundles/";
// Room for all of a book's stickers, so that they draw in one batch.
constexpr int StickerPageSide = 4096;
// A sticker is seldom drawn at less than a quarter of its size, in the tray or from the farthest
// zoom, so its page stops at that mipmap; its stickers then lie closer, and the page is smaller.
constexpr int StickerMipmapLevels = 3;
// Just over a strip's own background, which has order 1, and under the layers and stickers, which
// start at 10.
constexpr int LockedStripOrder = 2;
constexpr float LockedStripScale = 0.8f;
// The echo, outline and rig of the topmost sticker take the three orders after its own.
constexpr int OrdersAboveTopSticker = 3;
// In units, between the top edge of a sticker's picture and its arrow.
constexpr float ArrowGap = 0.45f;

// Fills the view of the surface rather than the panel, so that no bare pixels are left along the
// border where the two differ. The figure in the middle is sized by the shorter side: 30 points on
// a panel of 200 by 100.
Surface DrawLockedStrip(const Rect& panel, const ArtLibrary& art) {
  Surface surface = Surface::Covering(panel, LockedStripScale);
  const Rect& view = surface.View();
  art.Draw(
      fmt::format(
          R"svg(<g transform="translate({0} {1})"><rect width="{2}" height="{3}" fill="#F6E7CB"/>
                             <rect width="{2}" height="{3}" fill="url(#dots)"/></g>)svg",
          view.min.x, view.min.y, view.Width(), view.Height()),
      surface);
  art.Draw(Figure{"locked", panel.Center(), std::min(panel.Width(), panel.Height()) * 0.3f},
           surface);
  return surface;
}

class ItemBaker {
 public:
  ItemBaker(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art)
      : edition(edition), book(edition.book), drawn(drawn), art(art) {
    // A book's pages are most of what a level holds in memory. Compressed, its backgrounds, opaque
    // and alone on their pages, take an eighth, and its sticker pages a quarter.
    atlas.CompressOpaquePages(EncodeBlocks);
    atlas.CompressTransparentPages(EncodeStraightBlocks);
  }

  // Can be called only on a baker that is given up, because it adds to `item` and `atlas`: a
  // second run would add every page and sticker again.
  BakedFiles Bake() && {
    for (size_t page = 0; page < book.pages.size(); ++page) AddPage(page);
    for (size_t index = 0; index < book.stickers.size(); ++index) AddSticker(index);

    const std::string address = std::string(BookTemplate::Folder) + edition.ItemName();
    const std::string json = item.Serialize();
    // What the game would refuse must not be published.
    BookTemplate::Parse(json, book.file.string());
    BakedFiles files{{address + std::string(BookTemplate::Extension), json},
                     {address + std::string(Atlas::Extension), atlas.Build()}};
    if (!edition.IsDownloaded()) return files;

    Bundle bundle;
    // The bytes move into the bundle, so `files` must not be returned after this.
    for (auto& [name, bytes] : files) bundle.Add(name, std::move(bytes));
    return {{BundleFolder + BundleFileName(address), bundle.Serialize()}};
  }

 private:
  // Returns the name, so that a picture can be added right where the template needs its name.
  // Pixels per unit follow the picture's own scale, so its size in the game does not depend on it:
  // 160 pixels at scale 1.6 and 80 at 0.8 both span 100 points.
  std::string AddSprite(std::string name, const Surface& picture) {
    atlas.Add(name, ToBitmap(picture), {.pixelsPerUnit = picture.Scale() * PointsPerUnit});
    return name;
  }

  // The reveal and paint materials take a background as a whole texture.
  std::string AddTexture(std::string name, const Surface& picture) {
    atlas.AddAlone(name, ToBitmap(picture), {.pixelsPerUnit = picture.Scale() * PointsPerUnit});
    return name;
  }

  // A strip lies on the main page, so its things are measured from the centre of that page and not
  // from its own.
  Rect SheetArea(size_t page) const {
    return book.pages[book.pages[page].kind == PageKind::Nested ? page : 0].Area();
  }

  // Its place in the template's pages, which leave the strips out.
  int TemplatePage(size_t page) const {
    // With the pages main, strip, nested, strip, nested, the nested ones become 1 and 2, and the
    // rest 0. This matches the order in which AddPage fills `item.pages`.
    if (book.pages[page].kind != PageKind::Nested) return 0;
    return static_cast<int>(std::ranges::count(book.pages.begin(), book.pages.begin() + page + 1,
                                               PageKind::Nested, &PageSource::kind));
  }

  // Keeps the highest order in use on the main sheet, strips included. A top sticker at 50 gives
  // 53. Nested pages are sorted apart and do not count.
  void NoteOrder(size_t page, int sortingOrder) {
    if (TemplatePage(page) != 0) return;
    item.highSortingOrder = std::max(item.highSortingOrder, sortingOrder + OrdersAboveTopSticker);
  }

  std::vector<BackgroundTemplate> BackgroundsOf(size_t page) {
    std::vector<BackgroundTemplate> backgrounds;
    for (const DrawnBackdrop& backdrop : drawn.Backdrops()) {
      if (backdrop.page != page) continue;
      const std::string name = fmt::format("page_{}_{}", page, backdrop.layer);
      // The colour picture's centre places both versions, which share one view.
      backgrounds.push_back(
          {AddTexture(name + "_lines", backdrop.lines), AddTexture(name + "_color", backdrop.color),
           ToWorld(backdrop.color.View().Center(), SheetArea(page)), backdrop.sortingOrder});
      NoteOrder(page, backdrop.sortingOrder);
    }
    return backgrounds;
  }

  void AddPage(size_t index) {
    const PageSource& page = book.pages[index];
    const Rect area = page.Area();
    if (page.kind == PageKind::Strip) {
      const std::string locked =
          AddTexture(fmt::format("page_{}_locked", index), DrawLockedStrip(area, art));
      // A locked strip looks the same before and after colouring, so one texture serves as both
      // versions.
      item.comicStrips.push_back(
          {page.name,
           UnlockCount(book, index),
           {locked, locked, ToWorld(area.Center(), SheetArea(0)), LockedStripOrder},
           BackgroundsOf(index)});
      return;
    }
    item.pages.push_back({page.name, area.Size() / PointsPerUnit, BackgroundsOf(index)});
    if (page.stamp.empty()) return;
    // Two fifths of the shorter side: 240 points on a page of 800 by 600. Strips have returned by
    // now, so the last page in the item is this one.
    const Figure stamp{.art = page.stamp, .size = std::min(area.Width(), area.Height()) * 0.4f};
    item.pages.back().completionStamp =
        AddSprite(fmt::format("page_{}_stamp", index), StickerArt::Draw(stamp, 1, art).outline);
  }

  // Stickers must be added in the book's order, because `stickersToReveal` refers to them by
  // index.
  void AddSticker(size_t index) {
    const StickerSource& written = book.stickers[index];
    const DrawnSticker& pictures = drawn.Stickers()[index];
    const PageSource& page = book.pages[written.page];
    const Rect sheet = SheetArea(written.page);
    const Rect& bounds = pictures.art.bounds;
    const bool hasNumber = edition.ShowsNumbers() && !written.isBuild;
    const auto name = [&](std::string_view picture) {
      return fmt::format("{}_{}", index + 1, picture);
    };

    // The reference stays good to the end of the method, since nothing more is added to
    // `item.stickers` here.
    StickerTemplate& sticker = item.stickers.emplace_back(StickerTemplate{
        .page = TemplatePage(written.page),
        .section = page.kind == PageKind::Strip ? page.name : "",
        .position = ToWorld(bounds.Center(), sheet),
        .sortingOrder = pictures.sortingOrder,
        .number = static_cast<int>(index) + 1,
        .white = AddSprite(name("white"), hasNumber ? pictures.numbered : pictures.art.white),
        .outline = AddSprite(name("outline"), pictures.art.outline),
        .color = AddSprite(name("color"), pictures.art.color),
        .animation = written.animation,
        .stickersToReveal = {written.reveals.begin(), written.reveals.end()},
        .isBuildSticker = written.isBuild,
        .isMoving = written.movesTo.has_value(),
        .movingTargetPosition = ToWorld(bounds.Center() + written.Travel(), sheet)});
    NoteOrder(written.page, sticker.sortingOrder);
    // The collider is relative to the sticker's own centre, with y up: for bounds from (100, 50)
    // to (300, 150), the corner (100, 50) lies 100 points left and 50 up.
    for (const Vec2& point : pictures.art.polygon)
      sticker.collider.push_back(ToWorld(point, bounds));

    // Page 0 is the main one, which no sticker opens, so 0 can stand for none. The page's index in
    // the book must be turned into its place in the template.
    if (written.opens != 0) {
      sticker.nestedBook = TemplatePage(written.opens);
      sticker.final = AddSprite(name("final"), pictures.final);
      sticker.arrowOffset = {0, bounds.Height() / 2 / PointsPerUnit + ArrowGap};
    }
    // A rig stands in for the placed picture, and an animator would keep it from playing.
    if (written.rig.empty()) return;
    // The placed picture becomes the first part of the rig and takes the sticker's animation with
    // it, leaving None behind. `final` must be set by now, as it is the picture used when the
    // sticker opens a page.
    sticker.rig.push_back({.sprite = written.opens != 0 ? sticker.final : sticker.color,
                           .animation = std::exchange(sticker.animation, StickerAnimation::None)});
    for (size_t part = 0; part < written.rig.size(); ++part) {
      // Parts are placed from the centre of the sticker, so they go along when it moves.
      sticker.rig.push_back({AddSprite(name(fmt::format("rig_{}", part + 1)), pictures.rig[part]),
                             ToWorld(pictures.rig[part].View().Center(), bounds), 1,
                             written.rig[part].animation});
    }
  }

  const Edition& edition;
  const BookSource& book;
  const DrawnBook& drawn;
  const ArtLibrary& art;
  BookTemplate item;
  AtlasBuilder atlas{StickerPageSide, StickerMipmapLevels};
};

}  // namespace

BakedFiles BakeItem(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art) {
  return ItemBaker(edition, drawn, art).Bake();
}

}  // namespace peel::content
