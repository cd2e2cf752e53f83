#pragma once

#include <string_view>

#include "core/player/records.h"

namespace peel {

class EventController;

/// An event book's saved board for that year; an empty one when none was saved. The first winter
/// book kept its 2023 board under the plain Custom key. It lists only the placed stickers that the
/// book has.
LevelInfo LoadEventLevelInfo(const EventController& event, std::string_view year);

}  // namespace peel
