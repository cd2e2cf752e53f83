#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/art/art_library.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "puzzle/board/book_template.h"

/// A book as its author wrote it (docs/books.md). Lengths are points of its drawings, y down.
namespace peel::content {

constexpr float PointsPerUnit = 100;

/// A background or a further layer of one.
struct Backdrop {
  Path file;
  Drawing drawing;
  float depth = 0;  ///< A layer hides the stickers whose depth is less.
};

enum class PageKind { Main, Nested, Strip };

struct PageSource {
  PageKind kind = PageKind::Main;
  std::string name;
  int line = 1;
  std::vector<Backdrop> backdrops;  ///< The background, then its layers.
  Vec2 origin{0};                   // Of a strip: its top left corner on the main page.
  std::optional<int> unlockAt;      // Of a strip.
  std::string stamp;                // Of a nested page.

  /// For a strip this is on the main page, as are its stickers.
  Rect Area() const { return backdrops.front().drawing.viewBox.Moved(origin); }
};

struct RigPartSource {
  Figure figure;
  StickerAnimation animation = StickerAnimation::None;
};

struct StickerSource {
  int line = 0;
  std::string id;
  size_t page = 0;
  Figure figure;
  float depth = 0;
  StickerAnimation animation = StickerAnimation::None;
  std::vector<RigPartSource> rig;
  std::vector<size_t> reveals;
  std::optional<Vec2> movesTo;
  size_t opens = 0;  ///< A nested page, or 0 for none.
  std::string finalArt;
  bool hasGift = false;
  bool isBuild = false;

  /// How far it moves once placed.
  Vec2 Travel() const { return movesTo.value_or(figure.foot) - figure.foot; }
};

/// One level of a city's building: a picture that stands on the building's foot, and its price.
struct BuildingStepSource {
  int line = 0;
  Figure figure;
  std::optional<int> cost;
};

/// A building of a city book, written as a section of its levels.
struct BuildingSource {
  int line = 0;
  std::string name;
  std::vector<BuildingStepSource> steps;
};

/// What stands on the card of a book that has no page yet.
struct Emblem {
  std::string art;
  std::string color;
};

struct BookSource {
  Path file;
  std::string text;  ///< The file and all its drawings, for the fingerprint.
  const LevelMode* mode = &LevelMode::Normal;
  LevelMetadata metadata;  ///< As far as the file states it.
  std::string hardTitle;

  std::vector<PageSource> pages;  ///< The main page first; none when there is only an emblem.
  std::vector<StickerSource> stickers;
  std::optional<Emblem> emblem;
  std::vector<BuildingSource> buildings;    ///< Of a city book, which has no stickers.
  std::optional<Rect> portrait, landscape;  // Of a city book: what each screen shows of it.

  std::optional<Vec2> focus;  ///< Where the camera starts and the thumbnail is centred.
  std::vector<Rect> photos;

  /// The page whose coordinates and camera a sticker shares: a strip is part of the main page.
  size_t SheetOf(const StickerSource& sticker) const {
    return pages[sticker.page].kind == PageKind::Nested ? sticker.page : 0;
  }

  /// These start an error message: "farm.book:12: sticker 3 (cow)".
  std::string Where(int line) const;
  std::string WhereSticker(size_t index) const;
  std::string WhereBuilding(size_t index) const;
  std::string WhereStep(size_t building, size_t step) const;

  /// Reads `<mode>/<number>_<name>.book` and its drawings. Throws a ContentError on bad syntax.
  static BookSource Read(const Path& file);
};

/// The folder of a mode's books, which is also that of its stage files with a capital: "normal".
std::string_view FolderOf(const LevelMode& mode);

}  // namespace peel::content
