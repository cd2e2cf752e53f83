#include "events/event_controller_helper.h"

#include "events/advent/advent_controller.h"
#include "events/seasonal/event_controller.h"

namespace peel {

EventControllerHelper::EventControllerHelper(std::vector<Ref<EventController>> events)
    : events(std::move(events)) {}

Ref<EventController> EventControllerHelper::GetController(LevelEventType type) const {
  for (const Ref<EventController>& event : events) {
    if (event->Type() == type) return event;
  }
  return nullptr;
}

LevelEventType EventControllerHelper::GetLevelEventType(const EventController* controller) const {
  for (const Ref<EventController>& event : events) {
    if (&*event == controller) return event->Type();
  }
  return LevelEventType::Normal;
}

bool EventControllerHelper::IsLevelEventTypeCategorizedAsEvent(LevelEventType type) const {
  return static_cast<bool>(GetController(type));
}

void EventControllerHelper::SetUpEvents() {
  AdventController::Instance()->SetEnabled(false);
  for (const Ref<EventController>& event : events) event->SetupEnabled();
}

std::vector<EventBook> EventBooksOnSale() {
  std::vector<EventBook> books;
  for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
    if (event->HasActiveStoreID()) books.push_back({event->StoreID(), event->LevelNumber()});
  }
  return books;
}

}  // namespace peel
