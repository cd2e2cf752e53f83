#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/books/drawn_book.h"

namespace peel::content {

struct SheetOptions {
  bool hasGrid = false;      // Rules the finished page every 100 points.
  std::optional<Rect> crop;  // Shows this part of the main page alone, enlarged.
};

/// Each page of a book, empty beside finished.
Surface DrawContactSheet(const DrawnBook& book, const SheetOptions& options, const ArtLibrary& art);

/// A city's pale page, then the city with every building at each level in turn.
Surface DrawCitySheet(const DrawnBook& book, const SheetOptions& options, const ArtLibrary& art);

/// A labelled table of art, for choosing among it.
Surface DrawCatalogue(const std::vector<std::string>& names, const ArtLibrary& art);

}  // namespace peel::content
