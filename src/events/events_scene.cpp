/*
 * Creates the event controllers at start, each on a child node and each given its own JSON data.
 * The seasonal ones are made from a table, one EventController for each row, and the finished list
 * goes to the EventControllerHelper on their parent node.
 */
#include "events/events_scene.h"

#include "engine/base/json_reader.h"
#include "events/advent/advent_controller.h"
#include "events/daily/daily_challenges_controller.h"
#include "events/event_controller_helper.h"
#include "events/popups/seasonal_announcement_popup_controller.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/offline_event_controller.h"

namespace peel {
namespace {

void AddSeasonalEvents(Node& parent) {
  const JsonReader table = JsonReader::LoadContent("events/seasonal.json");
  std::vector<Ref<EventController>> events;
  for (const JsonReader& row : table["events"].Items()) {
    // A row's own milestones win; a row without them shares the list at the top of the table.
    const JsonReader milestones = (row["milestones"].IsPresent() ? row : table)["milestones"];
    // A row of type "WinterV2" gets the node "WinterV2Controller".
    Node& node = parent.AddChild(row["type"].Text() + "Controller");
    events.emplace_back(node.Add<EventController>(row, milestones));
  }
  // Added after the loop, because the helper takes the whole list when it is constructed.
  parent.Add<EventControllerHelper>(std::move(events));
}

}  // namespace

void AddEventsToMain(Node& root) {
  // Each run decides afresh whether to announce the events.
  SeasonalAnnouncementPopupController::ResetHasRunOnStart();
  root.AddChild("AdventController")
      .Add<AdventController>(JsonReader::LoadContent("events/advent.json"));
  AddSeasonalEvents(root.AddChild("EventControllerHelper"));
  root.AddChild("OfflineEventController")
      .Add<OfflineEventController>(JsonReader::LoadContent("events/offline_rotation.json"));
  root.AddChild("DailyChallengesController")
      .Add<DailyChallengesController>(JsonReader::LoadContent("events/daily.json"));
}

}  // namespace peel
