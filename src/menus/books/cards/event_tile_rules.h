#pragma once

#include <string>

#include "core/enums.h"

namespace peel {

class EventController;

/// The four places where the menu shows an event's book.
enum class BookLocation {
  ProgressOrCompletePage = 0,
  PremiumTab = 1,
  TlePopup = 2,
  PremiumPage = 3
};

/// How one event's book tile differs from the others': a row of content/events/book_tiles.json.
struct EventTileRules {
  /// When the premium places first sell the book.
  enum class Offered { Always, AfterFirstYear, AfterFirstWindow };

  Offered offered = Offered::Always;
  /// A bit for each BookLocation whose tile writes the year under the title.
  unsigned yearInTitle = 0;
  /// Sells the running year's book rather than the first year's.
  bool keepsCurrentYear = false;

  bool ShowsYearIn(BookLocation location) const {
    return (yearInTitle & (1u << static_cast<unsigned>(location))) != 0;
  }

  /// Throws when the file has no row for that event.
  static const EventTileRules& Of(LevelEventType type);
};

/// Whether the premium places offer the book of `shownYear` yet. A first year's book waits until
/// that year's window is over, so that nobody buys what the running event gives for free.
bool IsOfferedYet(const EventTileRules& rules, const EventController& event,
                  const std::string& shownYear);

}  // namespace peel
