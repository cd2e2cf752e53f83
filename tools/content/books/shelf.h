#pragma once

#include <vector>

#include "content/bake/oven.h"
#include "content/books/book_source.h"

namespace peel::content {

/// Every written book, and the jobs that publish them.
class Shelf {
 public:
  /// Reads all the books below a folder. Throws one ContentError with the faults of them all.
  explicit Shelf(const Path& booksFolder);

  /// The jobs refer to this shelf and to `art`.
  void AddJobs(Oven& oven, const ArtLibrary& art) const;

 private:
  BakedFiles Catalogue() const;

  std::vector<BookSource> books;
};

}  // namespace peel::content
