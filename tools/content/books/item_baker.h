#pragma once

#include "content/bake/oven.h"
#include "content/books/drawn_book.h"
#include "content/books/edition.h"

namespace peel::content {

/// The template and the atlas of an edition: as two files, or as one bundle when it is downloaded.
BakedFiles BakeItem(const Edition& edition, const DrawnBook& drawn, const ArtLibrary& art);

}  // namespace peel::content
