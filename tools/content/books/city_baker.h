#pragma once

#include "content/bake/oven.h"
#include "content/books/drawn_book.h"
#include "content/books/edition.h"

namespace peel::content {

/// The levels of buildings that leave the page or a frame, each named with its line.
std::vector<std::string> FindCityFaults(const BookSource& book, const ArtLibrary& art);

/// A city book: its template, its atlas (one bundle when it is downloaded) and its thumbnails.
/// Throws a ContentError with the faults above.
BakedFiles BakeCity(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art);

/// The picture of a city with every building at `level`, or without buildings for a level of -1.
Surface PaintCity(const DrawnBook& drawn, const ArtLibrary& art, int level, const Rect& view,
                  glm::ivec2 pixels);

}  // namespace peel::content
