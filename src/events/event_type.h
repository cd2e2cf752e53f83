/*
 * Translates between event types and their names, with a table for reading and a switch for
 * writing. The two have to agree letter for letter, so a new event goes into both. Normal is the
 * exception: it has a name to write but is not among the names that can be read.
 */
#pragma once

#include "core/enums.h"
#include "engine/base/json_reader.h"

namespace peel {

/// Reads the name of an event, such as "WinterV2".
inline LevelEventType ReadEventType(const JsonReader& name) {
  using enum LevelEventType;
  // Winter and WinterV2 are separate events, each with its own full name.
  return name.OneOf<LevelEventType>({{"Advent", Advent},
                                     {"Winter", Winter},
                                     {"Lunar", Lunar},
                                     {"Easter", Easter},
                                     {"Earth", Earth},
                                     {"Summer", Summer},
                                     {"Space", Space},
                                     {"Olympics", Olympics},
                                     {"Firework", Firework},
                                     {"Autumn", Autumn},
                                     {"Halloween", Halloween},
                                     {"Thanksgiving", Thanksgiving},
                                     {"WinterV2", WinterV2},
                                     {"Valentine", Valentine}});
}

/// The name that ReadEventType reads, which also names an event's widgets: "WinterV2".
inline std::string_view EventTypeName(LevelEventType type) {
  using enum LevelEventType;
  // There is no default case, so a compiler that checks enum switches can warn when a new type is
  // left out.
  switch (type) {
    case Normal:
      return "Normal";
    case Advent:
      return "Advent";
    case Winter:
      return "Winter";
    case Lunar:
      return "Lunar";
    case Easter:
      return "Easter";
    case Earth:
      return "Earth";
    case Summer:
      return "Summer";
    case Space:
      return "Space";
    case Olympics:
      return "Olympics";
    case Firework:
      return "Firework";
    case Autumn:
      return "Autumn";
    case Halloween:
      return "Halloween";
    case Thanksgiving:
      return "Thanksgiving";
    case WinterV2:
      return "WinterV2";
    case Valentine:
      return "Valentine";
  }
  // Reached only by a value that has no case above, such as one cast from an integer.
  return "Normal";
}

}  // namespace peel
