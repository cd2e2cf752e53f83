#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "events/seasonal/event_level_sounds.h"

namespace peel {

class Node;

/// A scene in which an event's book is played, as its row in content/events/seasonal.json names it.
struct EventLevelScene {
  std::string name;
  LevelEventType type = LevelEventType::Normal;
  EventLevelSounds sounds;
  /// What the stars of a placed sticker fly as.
  std::string currency;
};

/// One for each seasonal event.
std::vector<EventLevelScene> ReadEventLevelScenes();

/// Adds the event's level controller, in the place of the ordinary one.
void AddEventLevelTo(Node& root, const EventLevelScene& scene);
/// Adds the milestone bar, its list and the reward popup, over the heads-up display.
void AddEventInterfaceTo(Node& root, const EventLevelScene& scene);

}  // namespace peel
