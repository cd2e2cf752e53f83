#pragma once

#include "core/enums.h"
#include "engine/base/json_reader.h"

namespace peel {

/// Reads the name of an event, such as "WinterV2".
inline LevelEventType ReadEventType(const JsonReader& name) {
  using enum LevelEventType;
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

}  // namespace peel
