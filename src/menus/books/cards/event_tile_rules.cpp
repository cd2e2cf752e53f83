/*
 * Reads the tile rules from a JSON file on the first call of EventTileRules::Of and answers later
 * calls from a map keyed by event type. IsOfferedYet then weighs a row's rule against the event's
 * own years.
 */
#include "menus/books/cards/event_tile_rules.h"

#include <map>
#include <string>

#include "engine/base/json_reader.h"
#include "events/event_type.h"
#include "events/seasonal/event_controller.h"

namespace peel {
namespace {

constexpr const char* RulesFile = "events/book_tiles.json";

// Sets one bit per named place. "premiumTab" and "premiumPage" give 2 + 8 = 10, so
// ShowsYearIn(TlePopup), which tests 4, is false.
unsigned ReadPlaces(const JsonReader& places) {
  unsigned bits = 0;
  for (const JsonReader& place : places.ItemsOrNone()) {
    const auto location = place.OneOf<BookLocation>({
        {"library", BookLocation::ProgressOrCompletePage},
        {"premiumTab", BookLocation::PremiumTab},
        {"tlePopup", BookLocation::TlePopup},
        {"premiumPage", BookLocation::PremiumPage},
    });
    bits |= 1u << static_cast<unsigned>(location);
  }
  return bits;
}

EventTileRules ReadRules(const JsonReader& row) {
  row.AllowOnly({"type", "offered", "yearInTitle", "keepsCurrentYear"});
  using enum EventTileRules::Offered;
  return {
      .offered =
          row["offered"].OneOf<EventTileRules::Offered>({{"always", Always},
                                                         {"afterFirstYear", AfterFirstYear},
                                                         {"afterFirstWindow", AfterFirstWindow}}),
      .yearInTitle = ReadPlaces(row["yearInTitle"]),
      .keepsCurrentYear = row["keepsCurrentYear"].BoolOr(false),
  };
}

struct RulesTable {
  // Kept after loading, so that Of can report a missing row against the file.
  JsonReader file = JsonReader::LoadContent(RulesFile);
  std::map<LevelEventType, EventTileRules> rows;

  RulesTable() {
    for (const JsonReader& row : file["tiles"].Items()) {
      const LevelEventType type = ReadEventType(row["type"]);
      // emplace leaves the first row in place and returns false for a second one of the same type.
      if (!rows.emplace(type, ReadRules(row)).second) row["type"].Fail("is listed twice");
    }
  }
};

}  // namespace

const EventTileRules& EventTileRules::Of(LevelEventType type) {
  static const RulesTable table;
  const auto row = table.rows.find(type);
  if (row == table.rows.end()) {
    table.file["tiles"].Fail("has no row for event type " + std::to_string(static_cast<int>(type)));
  }
  return row->second;
}

// Take a first year of 2023. AfterFirstYear holds back only the 2023 book, until the first event
// has ended. AfterFirstWindow ignores the shown year: all books wait until the event's start date
// lies in another year or the first event has ended.
bool IsOfferedYet(const EventTileRules& rules, const EventController& event,
                  const std::string& shownYear) {
  const std::string firstYear = event.StartEventYear();
  switch (rules.offered) {
    case EventTileRules::Offered::Always:
      return true;
    case EventTileRules::Offered::AfterFirstYear:
      return shownYear != firstYear || event.IsFirstEventEnded();
    case EventTileRules::Offered::AfterFirstWindow:
      return event.StartDateYear() != firstYear || event.IsFirstEventEnded();
  }
  return true;
}

}  // namespace peel
