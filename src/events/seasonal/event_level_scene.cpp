/*
 * Reads the seasonal events' content into a list of level scenes and fills such a scene from its
 * entry. The level controller comes with the milestones, and the interface with the reward popup;
 * both take the event's type from the same entry, which keeps them on the same event.
 */
#include "events/seasonal/event_level_scene.h"

#include "economy/counters/currency_panels.h"
#include "engine/base/json_reader.h"
#include "events/event_type.h"
#include "events/level/event_in_game_ui.h"
#include "events/level/event_reward_popup_ui_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "events/seasonal/milestone.h"
#include "puzzle/level_scene.h"

namespace peel {
namespace {

std::string ReadCurrency(const JsonReader& field) {
  std::string currency = field.Text();
  // The icon's name is thrown away: the call is made for its exception, which turns a currency
  // without an icon into an error on the content field while the rows are read.
  try {
    CurrencyIconName(currency);
  } catch (const std::exception&) {
    field.Fail("must be a currency with an icon");
  }
  return currency;
}

}  // namespace

std::vector<EventLevelScene> ReadEventLevelScenes() {
  std::vector<EventLevelScene> scenes;
  for (const JsonReader& row : JsonReader::LoadContent("events/seasonal.json")["events"].Items()) {
    scenes.push_back({.name = row["scene"].Text(),
                      .type = ReadEventType(row["type"]),
                      .sounds = ReadEventLevelSounds(row),
                      .currency = ReadCurrency(row["currency"])});
  }
  return scenes;
}

void AddEventLevelTo(Node& root, const EventLevelScene& scene) {
  GameControllerEvent& level = AddLevelTo<GameControllerEvent>(root, scene.type, scene.sounds);
  // The milestones go on the level controller's own node, so the controller has to be added first.
  level.GetNode().Add<Milestone>();
}

void AddEventInterfaceTo(Node& root, const EventLevelScene& scene) {
  EventInGameUI::AddTo(root, scene.type, scene.currency);
  EventRewardPopupUIController::AddTo(root, scene.type);
}

}  // namespace peel
