/*
 * Reads the command line and does one of three things: bakes the content folder, draws one book as
 * a sheet, or draws a catalogue of art found by name. Options carries what was parsed to whichever
 * of them runs. Failures travel as exceptions up to Main, which prints the message to stderr and
 * returns 1. The allocator settings in main come first, because they have to stand before the
 * large pictures are allocated.
 */
#include <chrono>
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/ranges.h>
#include <malloc.h>

#include "content/bake/content_error.h"
#include "content/bake_all.h"
#include "content/books/book_rules.h"
#include "content/books/city_baker.h"
#include "content/books/contact_sheet.h"

namespace peel::content {
namespace {

struct Options {
  std::string source = "content";
  std::string out;
  std::string sheet;
  bool hasGrid = false;
  std::vector<float> crop;
  std::vector<std::string> find;
};

void Bake(const Options& options) {
  const auto start = std::chrono::steady_clock::now();
  const BakeReport report = BakeAll(options.source, options.out);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  Refuse(report.errors);
  // A run that baked nothing prints nothing. With 3 jobs baked and 97 up to date, the line below
  // reads "3 of 100 jobs".
  if (report.baked == 0) return;
  fmt::print("Baked {} of {} jobs in {:.1f} s\n", report.baked, report.baked + report.upToDate,
             elapsed.count());
}

// The sheet is written even for a bad book, since seeing it is the way to mend it.
void WriteContactSheet(const Options& options) {
  const ArtLibrary art(options.source);
  const BookSource book = BookSource::Read(options.sheet);
  if (book.pages.empty()) throw ContentError("{}: it has no page yet", options.sheet);
  const DrawnBook drawn(book, art);
  SheetOptions sheet{.hasGrid = options.hasGrid};
  // The crop is either empty or exactly four numbers, which expected(4) in Main sees to, so the
  // indexing holds. "10 20 300 200" is a rectangle 300 wide and 200 high with its corner at 10,
  // 20.
  if (const auto& crop = options.crop; !crop.empty()) {
    sheet.crop = Rect::FromCorner({crop[0], crop[1]}, {crop[2], crop[3]});
  }
  const bool isCity = !book.buildings.empty();
  WriteFile(options.out,
            (isCity ? DrawCitySheet(drawn, sheet, art) : DrawContactSheet(drawn, sheet, art))
                .EncodePng());
  if (isCity) {
    fmt::print("{}: {} buildings\n", book.metadata.title, book.buildings.size());
  } else {
    fmt::print("{}: {} stickers\n", book.metadata.title, book.stickers.size());
  }

  // Faults of the book's source come first, then those of the city or of the drawn stickers, so
  // one run reports both kinds together.
  std::vector<std::string> faults = FindFaults(book);
  for (std::string& fault : isCity ? FindCityFaults(book, art) : drawn.Faults()) {
    faults.push_back(std::move(fault));
  }
  Refuse(faults);
}

void WriteCatalogue(const Options& options) {
  const ArtLibrary art(options.source);
  std::vector<std::string> names;
  for (const std::string& word : options.find) {
    const std::vector<std::string> found = art.Search(word);
    // A word that finds nothing is only noted, and the catalogue is still drawn from the other
    // words.
    if (found.empty()) fmt::print("note: nothing is called \"{}\"\n", word);
    names.insert(names.end(), found.begin(), found.end());
  }
  fmt::print("{}\n", fmt::join(names, " "));
  WriteFile(options.out, DrawCatalogue(names, art).EncodePng());
}

int Main(int argc, char** argv) {
  Options options;
  CLI::App app("Bakes the game's content. docs/books.md tells how to write a book.");
  app.add_option("--source", options.source, "The content folder")->check(CLI::ExistingDirectory);
  app.add_option("--out", options.out, "The folder to bake into, or the PNG to write")->required();
  auto* sheet =
      app.add_option("--sheet", options.sheet, "Check one .book and draw it, empty and finished");
  app.add_flag("--grid", options.hasGrid, "Rule the sheet with coordinates")->needs(sheet);
  app.add_option("--crop", options.crop, "Enlarge X Y WIDTH HEIGHT of the page")
      ->expected(4)
      ->needs(sheet);
  app.add_option("--find", options.find,
                 "Draw the art with these words in its name; \"props\" is all of our own")
      ->excludes(sheet);
  // The macro returns from Main by itself on a bad command line or for --help, so what follows
  // sees only options that passed the checks above.
  CLI11_PARSE(app, argc, argv);

  try {
    if (!options.sheet.empty()) {
      WriteContactSheet(options);
    } else if (!options.find.empty()) {
      WriteCatalogue(options);
    } else {
      Bake(options);
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}

}  // namespace
}  // namespace peel::content

int main(int argc, char** argv) {
  // Left alone, the allocator hands every large picture back to the system, and half of a bake
  // goes on fetching that memory again.
  constexpr int Megabyte = 1 << 20;
  mallopt(M_MMAP_MAX, 0);
  // Up to 1 GiB of free memory at the top of the heap is kept. The product is 2^30, which still
  // fits an int; doubling it would not.
  mallopt(M_TRIM_THRESHOLD, 1024 * Megabyte);
  mallopt(M_TOP_PAD, 64 * Megabyte);
  return peel::content::Main(argc, argv);
}
