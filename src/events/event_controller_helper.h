#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class BookUITLE;
class EventController;

/// The registry of the seasonal events, and of the tiles that sell their books while a menu is up.
/// The advent calendar is not one of them.
class EventControllerHelper : public SceneSingleton<EventControllerHelper> {
 public:
  explicit EventControllerHelper(std::vector<Ref<EventController>> events);

  const std::vector<Ref<EventController>>& EventDataList() const { return events; }
  /// Empty for Normal and Advent.
  Ref<EventController> GetController(LevelEventType type) const;
  /// Normal for a controller that is not registered.
  LevelEventType GetLevelEventType(const EventController* controller) const;
  bool IsLevelEventTypeCategorizedAsEvent(LevelEventType type) const;

  /// A tile in the premium places registers itself; it leaves the registry when it is destroyed.
  void AddBookUI(Ref<BookUITLE> tile);
  /// The first live tile of that event, or empty.
  Ref<BookUITLE> GetBookUI(LevelEventType type) const;
  /// Every live tile, in the order in which they were added.
  std::vector<Ref<BookUITLE>> GetAllBookUITLE() const;

  /// Once live-ops has filled the remote variables: switches the advent calendar off, and sets up
  /// each seasonal event in turn.
  void SetUpEvents();

 private:
  std::vector<Ref<EventController>> events;
  std::vector<Ref<BookUITLE>> tiles;
};

/// An event's book as the store knows it.
struct EventBook {
  std::string storeId;
  int levelNumber = 0;
};

std::vector<EventBook> EventBooksOnSale();

}  // namespace peel
