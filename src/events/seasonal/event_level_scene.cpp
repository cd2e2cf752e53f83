#include "events/seasonal/event_level_scene.h"

#include "engine/base/json_reader.h"
#include "events/event_type.h"
#include "events/seasonal/game_controller_event.h"
#include "puzzle/level_scene.h"

namespace peel {

std::vector<EventLevelScene> ReadEventLevelScenes() {
  std::vector<EventLevelScene> scenes;
  for (const JsonReader& row : JsonReader::LoadContent("events/seasonal.json")["events"].Items()) {
    scenes.push_back({.name = row["scene"].Text(), .type = ReadEventType(row["type"])});
  }
  return scenes;
}

void AddEventLevelTo(Node& root, LevelEventType type) {
  AddLevelTo<GameControllerEvent>(root, type);
}

}  // namespace peel
