/*
 * Collects named pictures, places them on pages and writes the pages and sprite records as one
 * file. Add only stores: equal pictures share a slot, and names point to slots. Build then sorts
 * the slots by set and height, lets the packer choose a place for each, stamps them onto blank
 * pages and appends every page before the first sprite. Pages hold premultiplied colour from the
 * stamping on, and compressed transparent pages are turned back to straight alpha just before
 * encoding.
 */
#include "engine/assets/atlas_builder.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <zstd.h>

#include "engine/assets/atlas_format.h"
#include "engine/base/packed.h"

namespace peel {
namespace {

using namespace atlas_format;

constexpr int CompressionLevel = 5;

/// Lays pictures out in rows; they must come tallest first within a set.
class ShelfPacker {
 public:
  struct Place {
    std::size_t page = 0;
    PixelRegion cell;
    int padding = 0;
  };

  // A pixel of the smallest mipmap is `spacing` pixels wide. Cells lie on a grid of that pitch, so
  // that no mipmap pixel mixes two pictures, and each picture's edge pixels are repeated as far, so
  // that filtering never reaches a neighbour.
  ShelfPacker(int pageSide, int mipmapLevels)
      : pageSide(pageSide), mipmapLevels(mipmapLevels), spacing(1 << (mipmapLevels - 1)) {}

  Place Add(const Bitmap& picture, bool isAlone) {
    const int width = CellSide(picture.Width());
    const int height = CellSide(picture.Height());
    // Such a picture gets a page of exactly its own size, without padding. It joins no shelf, so
    // nothing placed later can land beside it.
    if (isAlone || width > pageSide || height > pageSide) {
      pages.push_back({picture.Width(), picture.Height(), /*isShared=*/false, /*isAlone=*/true});
      return {pages.size() - 1, {0, 0, picture.Width(), picture.Height()}, 0};
    }
    Shelf& shelf = ShelfFor(width, height);
    // The cell starts where the shelf's filled part ends, so `filled` may grow only after this.
    const Place place{shelf.page, {shelf.filled, shelf.top, width, height}, spacing};
    shelf.filled += width;
    pages[shelf.page].width = std::max(pages[shelf.page].width, shelf.filled);
    return place;
  }

  /// Later pictures share no page with earlier ones.
  void StartSet() {
    // Both steps are needed: without shelves no old row is continued, and without shared pages no
    // new row is opened below the old ones.
    shelves.clear();
    for (Page& page : pages) page.isShared = false;
  }

  std::size_t PageCount() const { return pages.size(); }
  Bitmap BlankPage(std::size_t page) const { return {pages[page].width, pages[page].height}; }
  /// A picture alone on its page has no neighbour to reach, so it shrinks as far as any.
  int MipmapLevels(std::size_t page) const {
    return pages[page].isAlone ? Texture::MaxLevels : mipmapLevels;
  }

 private:
  struct Page {
    int width = 0;
    int height = 0;
    bool isShared = true;
    bool isAlone = false;
  };
  struct Shelf {
    std::size_t page;
    int top;
    int filled = 0;
  };

  int CellSide(int pictureSide) const {
    // Adds `spacing` on both sides and rounds up to the grid. With four levels the spacing is 8,
    // so a side of 100 needs 116 and gets (100 + 23) / 8 * 8 = 120.
    return (pictureSide + 3 * spacing - 1) / spacing * spacing;
  }

  Shelf& ShelfFor(int width, int height) {
    // Only the width is checked. A shelf is as tall as its first cell, and later cells of the set
    // are no taller because of the order they come in.
    for (Shelf& shelf : shelves) {
      if (shelf.filled + width <= pageSide) return shelf;
    }
    auto page = std::ranges::find_if(
        pages, [&](const Page& each) { return each.isShared && each.height + height <= pageSide; });
    // A new page starts empty, and Add has already turned away cells taller than a page, so the
    // shelf is sure to fit.
    if (page == pages.end()) page = pages.emplace(page);
    // The new shelf begins at the page's present bottom, so this must come before the height
    // grows.
    shelves.push_back({static_cast<std::size_t>(page - pages.begin()), page->height});
    page->height += height;
    return shelves.back();
  }

  int pageSide;
  int mipmapLevels;
  int spacing;
  std::vector<Page> pages;
  std::vector<Shelf> shelves;
};

void Stamp(Bitmap& page, const Bitmap& picture, const ShelfPacker::Place& place) {
  for (int y = 0; y < place.cell.height; ++y) {
    // Clamping repeats the edges: with a padding of 8, cell rows 0 to 8 all read picture row 0,
    // and the rows past the picture read its last one.
    const int row = std::clamp(y - place.padding, 0, picture.Height() - 1);
    for (int x = 0; x < place.cell.width; ++x) {
      const int column = std::clamp(x - place.padding, 0, picture.Width() - 1);
      const Color32 color = picture.At(column, row);
      // The page starts out transparent black, which is also what a premultiplied transparent
      // pixel would be, so any colour hidden under zero alpha is dropped.
      if (color.a == 0) continue;
      page.At(place.cell.x + x, place.cell.y + y) = color.a == 255 ? color : Premultiplied(color);
    }
  }
}

/// The next mipmap, each pixel the rounded mean of four, as the GPU device makes it.
Bitmap Halved(const Bitmap& level) {
  // An odd side loses its last row or column: 5 becomes 2. Both sides must be at least 2, or the
  // result is empty.
  Bitmap half(level.Width() / 2, level.Height() / 2);
  for (int y = 0; y < half.Height(); ++y) {
    for (int x = 0; x < half.Width(); ++x) {
      const Color32 corners[4] = {level.At(2 * x, 2 * y), level.At(2 * x + 1, 2 * y),
                                  level.At(2 * x, 2 * y + 1), level.At(2 * x + 1, 2 * y + 1)};
      const auto mean = [&](std::uint8_t Color32::*channel) {
        // Starting at 2 rounds to the nearest: 1, 1, 0 and 0 give (2 + 2) >> 2 = 1, where plain
        // division would give 0.
        int sum = 2;
        for (const Color32& corner : corners) sum += corner.*channel;
        return static_cast<std::uint8_t>(sum >> 2);
      };
      half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
    }
  }
  return half;
}

/// A premultiplied level in straight alpha, each transparent pixel given the colour of the nearest
/// pixel that shows (the first reached, a step to a side at a time).
Bitmap Straightened(const Bitmap& level) {
  const int width = level.Width();
  Bitmap straight(width, level.Height());
  std::vector<bool> isReached(level.Pixels().size());
  // Serves as the queue of a breadth-first search. All visible pixels enter first, so colour
  // spreads from them in rings; a level with none leaves it empty and comes out wholly
  // transparent.
  std::vector<std::uint32_t> reached;
  for (std::uint32_t i = 0; i < level.Pixels().size(); ++i) {
    if (level.Pixels()[i].a == 0) continue;
    straight.Pixels()[i] = Unpremultiplied(level.Pixels()[i]);
    isReached[i] = true;
    reached.push_back(i);
  }
  // Goes by index because `reach` appends to the vector during the loop, which may move its
  // elements.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const std::uint32_t from = reached[next];
    const auto reach = [&](bool isInside, std::uint32_t to) {
      // `isInside` must be tested first, since the unsigned `to` wraps around for a neighbour left
      // of or above the first pixel.
      if (!isInside || isReached[to]) return;
      const Color32 color = straight.Pixels()[from];
      straight.Pixels()[to] = {color.r, color.g, color.b, 0};
      isReached[to] = true;
      reached.push_back(to);
    };
    const auto x = static_cast<int>(from % width);
    // The column tests keep colour from running over a row's end into the next row, whose pixels
    // are adjacent in memory.
    reach(x > 0, from - 1);
    reach(x + 1 < width, from + 1);
    reach(from >= static_cast<std::uint32_t>(width), from - width);
    reach(from + width < isReached.size(), from + width);
  }
  return straight;
}

void AppendPage(std::string& bytes, const Bitmap& page, int mipmapLevels,
                const AtlasBuilder::PageEncoder& opaqueEncoder,
                const AtlasBuilder::PageEncoder& straightEncoder) {
  std::string_view content(reinterpret_cast<const char*>(page.Pixels().data()),
                           page.Pixels().size_bytes());
  std::string blocks;
  const bool isOpaque =
      std::ranges::all_of(page.Pixels(), [](Color32 pixel) { return pixel.a == 255; });
  // The encoder may be empty. The page is then stored as RGBA with its full-size level alone,
  // while the record still names the number of mipmaps.
  const AtlasBuilder::PageEncoder& encoder = isOpaque ? opaqueEncoder : straightEncoder;
  const bool compresses = static_cast<bool>(encoder);
  if (compresses) {
    // As many levels as the texture will have.
    const auto shortSide = static_cast<unsigned>(std::min(page.Width(), page.Height()));
    // Halving stops once the short side is 1. A short side of 100 gives 100, 50, 25, 12, 6, 3 and
    // 1, which is seven levels, the bit width of 100.
    const int levels = std::min<int>(mipmapLevels, std::bit_width(shortSide));
    Bitmap level = page;
    for (int i = 0; i < levels; ++i) {
      if (i > 0) level = Halved(level);
      // Only the encoder's copy is straightened. `level` stays premultiplied for the next halving.
      blocks += encoder(isOpaque ? level : Straightened(level));
    }
    content = blocks;
  }
  // The bound is Zstandard's worst case, so the output has room even when the pixels do not
  // compress. Only the first `size` bytes are appended below.
  std::string packed(ZSTD_compressBound(content.size()), '\0');
  const std::size_t size =
      ZSTD_compress(packed.data(), packed.size(), content.data(), content.size(), CompressionLevel);
  if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
  packed::Append(bytes, PageRecord{page.Width(), page.Height(), static_cast<std::uint32_t>(size),
                                   static_cast<std::uint32_t>(mipmapLevels),
                                   !compresses ? PageEncoding::Rgba
                                   : isOpaque  ? PageEncoding::Blocks
                                               : PageEncoding::StraightBlocks});
  bytes.append(packed, 0, size);
}

bool AreEqual(const Bitmap& a, const Bitmap& b) {
  // The sides are compared first, so that the byte comparison stays within both pictures and a 2 x
  // 8 picture never equals a 4 x 4 one.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::memcmp(a.Pixels().data(), b.Pixels().data(), a.Pixels().size_bytes()) == 0;
}

}  // namespace

AtlasBuilder::AtlasBuilder(int pageSide, int mipmapLevels)
    : pageSide(pageSide), mipmapLevels(mipmapLevels) {
  // The lower limit also keeps the packer's shift, 1 << (mipmapLevels - 1), from being negative.
  if (mipmapLevels < 1 || mipmapLevels > Texture::MaxLevels) {
    throw std::invalid_argument(fmt::format("A page cannot have {} mipmap levels", mipmapLevels));
  }
}

void AtlasBuilder::Add(std::string name, Bitmap picture, SpriteSettings settings) {
  if (picture.IsEmpty()) throw std::invalid_argument(fmt::format("\"{}\" has no pixels", name));
  if (Contains(name)) throw std::invalid_argument(fmt::format("\"{}\" is added twice", name));
  // Compares with every stored picture. A match keeps the set of its first addition, even if the
  // current set is another, while the settings remain those of each name.
  auto stored =
      std::ranges::find_if(pictures, [&](const Bitmap& other) { return AreEqual(picture, other); });
  if (stored == pictures.end()) {
    // Insertion may move the vector's storage, so the iterator is taken anew before the slot's
    // index is computed from it.
    stored = pictures.insert(stored, std::move(picture));
    pictureSets.push_back(currentSet);
  }
  entries.emplace(std::move(name),
                  Entry{static_cast<std::size_t>(stored - pictures.begin()), settings});
}

void AtlasBuilder::AddAlone(std::string name, Bitmap picture, SpriteSettings settings) {
  // The name is copied rather than moved, as the next line looks it up. The mark belongs to the
  // slot, so an equal picture added earlier under another name becomes alone too.
  Add(name, std::move(picture), settings);
  lonePictures.insert(entries.at(name).picture);
}

std::string AtlasBuilder::Build() const {
  // Set by set, and the tallest first in each.
  std::vector<std::size_t> order(pictures.size());
  std::iota(order.begin(), order.end(), 0);
  // Heights are negated to put the tallest first: 64 and 128 in set 0 and 256 in set 1 come out as
  // 128, 64, 256. Equal heights keep the order of their slots.
  std::ranges::stable_sort(order, std::less(), [&](std::size_t i) {
    return std::pair(pictureSets[i], -pictures[i].Height());
  });
  ShelfPacker packer(pageSide, mipmapLevels);
  std::vector<ShelfPacker::Place> places(pictures.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    const std::size_t i = order[k];
    // The packer has to be told between the last picture of one set and the first of the next.
    if (k > 0 && pictureSets[i] != pictureSets[order[k - 1]]) packer.StartSet();
    places[i] = packer.Add(pictures[i], lonePictures.contains(i));
  }

  std::string body;
  // Pages are written in the packer's order, because sprite records refer to them by index.
  for (std::size_t index = 0; index < packer.PageCount(); ++index) {
    Bitmap page = packer.BlankPage(index);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
      if (places[i].page == index) Stamp(page, pictures[i], places[i]);
    }
    AppendPage(body, page, packer.MipmapLevels(index), pageEncoder, straightEncoder);
  }
  // The map runs through the names in ascending order, which Atlas::Parse insists on.
  for (const auto& [name, entry] : entries) {
    const auto& [page, cell, padding] = places[entry.picture];
    const Bitmap& picture = pictures[entry.picture];
    // The region leaves out the repeated edges: a 100 x 50 picture in a cell at (120, 0) with a
    // padding of 8 lies at (128, 8).
    const PixelRegion region{cell.x + padding, cell.y + padding, picture.Width(), picture.Height()};
    const auto& [pixelsPerUnit, pivot, border] = entry.settings;
    packed::Append(body,
                   SpriteRecord{static_cast<std::uint32_t>(page), region, pixelsPerUnit, pivot.x,
                                pivot.y, border, static_cast<std::uint32_t>(name.size())});
    body += name;
  }

  std::string file;
  // The header is made last, since its checksum needs the finished body.
  packed::Append(file, Header{.checksum = Checksum(body),
                              .pageCount = static_cast<std::uint32_t>(packer.PageCount()),
                              .spriteCount = static_cast<std::uint32_t>(entries.size())});
  return file + body;
}

}  // namespace peel
