#include "level_ui/input/ui_touch_blocker.h"

#include "engine/routine/waits.h"
#include "puzzle/game_controller.h"

namespace peel {
namespace {

/// The level, unless it is won or lost.
Ref<GameController> LevelInPlay() {
  const Ref<GameController> game = GameController::Instance();
  return game && !game->HasSimulationCompleted() ? game : nullptr;
}

// The frame in which the finger lifts is the one in which the page would take it for a tap.
Routine UnblockNextFrame() {
  co_await NextFrame();
  if (const auto game = LevelInPlay()) game->EnableTouchStickerInput();
}

}  // namespace

void UITouchBlocker::Block() {
  if (const auto game = LevelInPlay()) game->DisableTouchStickerInput();
}

void UITouchBlocker::Unblock() {
  // The level runs it, in case the tap hides the widget that was tapped.
  if (const auto game = LevelInPlay()) game->StartRoutine(UnblockNextFrame());
}

}  // namespace peel
