#include "events/seasonal/event_board.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "events/seasonal/event_controller.h"

namespace peel {

LevelInfo LoadEventLevelInfo(const EventController& event, std::string_view year) {
  if (event.Type() == LevelEventType::Winter) return UserData::LoadLevelWinter(year);
  return UserData::LoadLevelEvent(LevelMode::Custom, event.LevelNumber(), year);
}

}  // namespace peel
