#pragma once

#include <string>
#include <vector>

#include "content/books/book_source.h"

namespace peel::content {

/// One level that a written book is published as. A Normal book is also the Hard level of its
/// number.
struct Edition {
  const BookSource& book;
  const LevelMode& mode;

  /// The book's own edition first.
  static std::vector<Edition> AllOf(const BookSource& book);

  std::string Title() const;
  /// The name of its template and its bundle: "Hillside_Farm", "Premium_Old_Harbour".
  std::string ItemName() const;
  /// The atlas that holds its thumbnails and its photos, which ships in the app.
  std::string CoverAtlas() const;
  bool IsDownloaded() const;
  bool ShowsNumbers() const;

  LevelMetadata Metadata() const;
};

/// The names of the sprites in a cover atlas.
constexpr char WhiteCover[] = "white";
constexpr char ColoredCover[] = "colored";
std::string PhotoName(size_t index);

/// The folder of a mode's stage files, and the marker in its items' names: "Premium".
std::string LevelTypeOf(const LevelMode& mode);

/// A point of a page as the game has it: in units from the page's centre, with y up.
Vec2 ToWorld(Vec2 point, const Rect& page);

}  // namespace peel::content
