#pragma once

#include <string>
#include <vector>

#include "core/enums.h"

namespace peel {

class Node;

/// A scene in which an event's book is played, as its row in content/events/seasonal.json names it.
struct EventLevelScene {
  std::string name;
  LevelEventType type = LevelEventType::Normal;
};

/// One for each seasonal event.
std::vector<EventLevelScene> ReadEventLevelScenes();

/// Adds the event's level controller, in the place of the ordinary one.
void AddEventLevelTo(Node& root, LevelEventType type);

}  // namespace peel
