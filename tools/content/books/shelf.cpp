/*
 * Reads and checks books, then queues one baking job for each, beside a catalogue that is built at
 * once while the jobs are being added. The constructor fills the list that AddJobs and Catalogue
 * read. When a job runs, BakeBook picks the kind of baking from what the book holds.
 */
#include "content/books/shelf.h"

#include <algorithm>

#include "content/bake/content_error.h"
#include "content/bake/parallel.h"
#include "content/books/book_rules.h"
#include "content/books/city_baker.h"
#include "content/books/cover_baker.h"
#include "content/books/item_baker.h"
#include "engine/scene/world.h"
#include "puzzle/stage/stage.h"

namespace peel::content {
namespace {

// Raise this when the same book would bake differently, the template's format included.
constexpr int BookVersion = 4;

BakedFiles BakeBook(const BookSource& book, const ArtLibrary& art) {
  const std::vector<Edition> editions = Edition::AllOf(book);
  // A book without pages ends here, before anything is drawn, and only its first edition is used.
  if (book.pages.empty()) return BakeEmblemCovers(editions[0], art);

  const DrawnBook drawn(book, art);
  if (!book.buildings.empty()) return BakeCity(editions[0], drawn, art);
  Refuse(drawn.Faults());
  std::vector<BakedFiles> parts(editions.size());
  // Each edition writes to its own element of parts, so the threads need no lock. Merging
  // afterwards, in edition order, keeps the result independent of their timing.
  ParallelFor(editions.size(), [&](size_t index) {
    parts[index] = BakeItem(editions[index], drawn, art);
    parts[index].merge(BakeCovers(editions[index], drawn));
  });
  BakedFiles files;
  for (BakedFiles& part : parts) files.merge(part);
  return files;
}

std::string StageFileOf(const Edition& edition) {
  Routines routines;
  World world;
  Node& node = world.Survivors().AddChild("Stage");
  node.AddChild(edition.ItemName()).Add<Item>();
  return node.Add<Stage>().Serialize();
}

}  // namespace

Shelf::Shelf(const Path& booksFolder) {
  std::vector<std::string> faults;
  for (const Path& file : FindFiles(booksFolder, ".book")) {
    try {
      books.push_back(BookSource::Read(file));
      // Checking inside the try lets a bad book add its faults while the reading goes on to the
      // next file.
      Refuse(FindFaults(books.back()));
    } catch (const ContentError& error) {
      faults.emplace_back(error.what());
    }
  }
  Refuse(faults);
  Refuse(FindShelfFaults(books));
}

void Shelf::AddJobs(Oven& oven, const ArtLibrary& art) const {
  oven.AddFiles("catalogue", Catalogue());
  // The largest first, so that no core is left alone with a long book at the end.
  std::vector<const BookSource*> queue;
  for (const BookSource& book : books) queue.push_back(&book);
  // Books with equally many stickers keep their order on the shelf.
  std::ranges::stable_sort(queue, std::greater(), [](auto* book) { return book->stickers.size(); });
  for (const BookSource* book : queue) {
    Fingerprint inputs;
    art.AddInputs(book->text, inputs.Add(BookVersion).Add(book->metadata.levelNumber));
    // The pointer is captured by value, since the queue is gone when AddJobs returns. It leads
    // into books, which must not grow or move before the jobs have run.
    oven.Add({"books/" + Edition::AllOf(*book)[0].ItemName(), inputs,
              [book, &art] { return BakeBook(*book, art); }});
  }
}

BakedFiles Shelf::Catalogue() const {
  const auto chapterOf = [&](const LevelMode& mode) {
    return Chapter{.levelType = LevelTypeOf(mode), .levelCount = LevelCount(books, mode)};
  };
  ChapterTable chapters;
  for (const LevelMode* mode : LevelMode::All)
    chapters.modes.push_back({mode->ToString(), chapterOf(*mode)});
  BakedFiles files{{std::string(ChapterTable::File), ToJson(chapters)}};

  for (const BookSource& book : books) {
    const int number = book.metadata.levelNumber;
    for (const Edition& edition : Edition::AllOf(book)) {
      files[edition.mode.MetadataFile(number)] = ToJson(edition.Metadata());
      // A book without pages gets metadata but no stage file.
      if (!book.pages.empty())
        files[chapterOf(edition.mode).LevelFile(number)] = StageFileOf(edition);
    }
  }
  return files;
}

}  // namespace peel::content
