/*
 * Loads an event book's board from the save that its type selects, then drops the placed stickers
 * that the book does not know.
 */
#include "events/seasonal/event_board.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "events/seasonal/event_controller.h"

namespace peel {

LevelInfo LoadEventLevelInfo(const EventController& event, std::string_view year) {
  LevelInfo board = event.Type() == LevelEventType::Winter
                        ? UserData::LoadLevelWinter(year)
                        : UserData::LoadLevelEvent(LevelMode::Custom, event.LevelNumber(), year);
  const LevelMetadata& book = event.EventMetadata();
  // Only the board being returned is trimmed; nothing is written back to the save here.
  std::erase_if(board.placedStickers, [&](int sticker) { return !book.IsPlacedSticker(sticker); });
  return board;
}

}  // namespace peel
