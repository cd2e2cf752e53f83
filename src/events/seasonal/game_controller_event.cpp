#include "events/seasonal/game_controller_event.h"

#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"

namespace peel {

GameControllerEvent::GameControllerEvent(Stage& stage, LevelEventType type)
    : GameController(stage), eventType(type) {}

GameControllerEvent::~GameControllerEvent() = default;

Ref<GameControllerEvent> GameControllerEvent::Instance() {
  return GameController::Instance().As<GameControllerEvent>();
}

std::string GameControllerEvent::MilestoneIdOf(const peel::EventController& event,
                                               std::string_view year) {
  return event.EventName() + "_" + std::string(year);
}

Ref<EventController> GameControllerEvent::EventController() const {
  return EventControllerHelper::Instance()->GetController(eventType);
}

std::string GameControllerEvent::Year() const {
  return levelYear.empty() ? EventController()->StartDateYear() : levelYear;
}

std::string GameControllerEvent::GetStartDateYear() const {
  const Ref<peel::EventController> event = EventController();
  const std::string year = Year();
  return year == event->StartEventYear() && !event->HasSameEventName() ? std::string() : year;
}

}  // namespace peel
