#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/levels/level_mode.h"
#include "core/player/records.h"

// Which of the player's books are listed where. The library and the home page's two pages ask the
// same question by slightly different rules.
namespace peel {

/// A listed book.
struct InstantiatedLevel {
  const LevelMode* levelMode = nullptr;
  const LevelMetadata* levelMetadata = nullptr;
  /// For an event book that is listed once for each year.
  std::string year{};
};

struct LibraryContent {
  std::vector<InstantiatedLevel> progress;
  std::vector<InstantiatedLevel> complete;
};

/// For the library: only books that are unlocked, and of the events only the tree and the winter.
LibraryContent CalculateLibraryPopupContent();
/// For the pages: Premium books once played, every collection book, and each year of each event.
LibraryContent CalculateLibraryPageContent();

/// The year in which the book's event starts this time.
std::string CurrentYearOf(const LevelMetadata& eventBook);
std::string FirstYearOf(const LevelMetadata& eventBook);
/// The board of that year, with only the placed stickers that the book has.
LevelInfo LoadEventBoard(const LevelMetadata& eventBook, std::string_view year);
void ResetEventBoard(const LevelMetadata& eventBook, std::string_view year);
bool IsBoardFull(const LevelMetadata& book, const LevelInfo& board);

}  // namespace peel
