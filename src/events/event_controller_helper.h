#pragma once

#include <string>
#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"

namespace peel {

class EventController;

/// The registry of the seasonal events. The advent calendar is not one of them.
// Not yet built: each event's book tile, with GetBookUI and GetAllBookUITLE.
class EventControllerHelper : public SceneSingleton<EventControllerHelper> {
 public:
  explicit EventControllerHelper(std::vector<Ref<EventController>> events);

  const std::vector<Ref<EventController>>& EventDataList() const { return events; }
  /// Empty for Normal and Advent.
  Ref<EventController> GetController(LevelEventType type) const;
  /// Normal for a controller that is not registered.
  LevelEventType GetLevelEventType(const EventController* controller) const;
  bool IsLevelEventTypeCategorizedAsEvent(LevelEventType type) const;

  /// Once live-ops has filled the remote variables: switches the advent calendar off, and sets up
  /// each seasonal event in turn.
  void SetUpEvents();

 private:
  std::vector<Ref<EventController>> events;
};

/// An event's book as the store knows it.
struct EventBook {
  std::string storeId;
  int levelNumber = 0;
};

std::vector<EventBook> EventBooksOnSale();

}  // namespace peel
