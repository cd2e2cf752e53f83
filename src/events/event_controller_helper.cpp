/*
 * Finds seasonal events and their book tiles by walking two short lists. The events are fixed at
 * construction, while the tiles come and go, so the lookups pass over tile references that have
 * gone empty and AddBookUI erases them. EventBooksOnSale reads the same event list to tell which
 * books can be sold.
 */
#include "events/event_controller_helper.h"

#include "events/advent/advent_controller.h"
#include "events/seasonal/event_controller.h"
#include "menus/books/cards/book_ui_tle.h"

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
    // Compares identity and not type, so a null controller matches nothing and gives Normal.
    if (&*event == controller) return event->Type();
  }
  return LevelEventType::Normal;
}

bool EventControllerHelper::IsLevelEventTypeCategorizedAsEvent(LevelEventType type) const {
  return static_cast<bool>(GetController(type));
}

void EventControllerHelper::AddBookUI(Ref<BookUITLE> tile) {
  // Clearing out dead tiles at each addition keeps the list from growing as menus are opened and
  // closed.
  std::erase_if(tiles, [](const Ref<BookUITLE>& kept) { return !kept; });
  tiles.push_back(tile);
}

Ref<BookUITLE> EventControllerHelper::GetBookUI(LevelEventType type) const {
  for (const Ref<BookUITLE>& tile : tiles) {
    if (tile && tile->Metadata().levelEventType == type) return tile;
  }
  return nullptr;
}

std::vector<Ref<BookUITLE>> EventControllerHelper::GetAllBookUITLE() const {
  std::vector<Ref<BookUITLE>> live;
  std::ranges::copy_if(tiles, std::back_inserter(live), [](const auto& tile) { return !!tile; });
  return live;
}

void EventControllerHelper::SetUpEvents() {
  AdventController::Instance()->SetEnabled(false);
  for (const Ref<EventController>& event : events) event->SetupEnabled();
}

std::vector<EventBook> EventBooksOnSale() {
  std::vector<EventBook> books;
  for (const Ref<EventController>& event : EventControllerHelper::Instance()->EventDataList()) {
    // Events without an active store ID are left out, so the result may be empty.
    if (event->HasActiveStoreID()) books.push_back({event->StoreID(), event->LevelNumber()});
  }
  return books;
}

}  // namespace peel
