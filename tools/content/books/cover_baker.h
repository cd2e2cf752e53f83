#pragma once

#include "content/bake/oven.h"
#include "content/books/drawn_book.h"
#include "content/books/edition.h"

namespace peel::content {

/// The thumbnails and photos of an edition, cut from its page.
BakedFiles BakeCovers(const Edition& edition, const DrawnBook& drawn);

/// The thumbnails of a book that has only an emblem.
BakedFiles BakeEmblemCovers(const Edition& edition, const ArtLibrary& art);

}  // namespace peel::content
