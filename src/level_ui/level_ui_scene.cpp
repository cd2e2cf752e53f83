/*
 * Assembles the display of a level under one root, in an order that matters: the view is built
 * first, then the controller that receives it, then the helpers that lie over the page.
 */
#include "level_ui/level_ui_scene.h"

#include "events/popups/button_floating_event_level.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/input/camera_trigger_ui.h"
#include "level_ui/input/instruction_tap_sticker_ui.h"
#include "level_ui/marks/currency_effect_in_board_controller.h"
#include "level_ui/marks/mark_controller.h"
#include "level_ui/powerups/compass_controller.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {

void AddHudToLevel(Node& root) {
  CameraTriggerUI::AddTo(root);
  // The controller comes after its view, so that the widgets have woken when it arranges them.
  const HudView view = BuildHudView(root);
  root.AddChild("InGameUIController").Add<InGameUIController>(view);
  // Both event buttons go into the left column of the general bars, not the weekly one.
  for (const LevelEventType event : {LevelEventType::Lunar, LevelEventType::Winter}) {
    ButtonFloatingEventLevel::AddTo(*view.bars.general.rectLeftButtons, event);
  }
  InstructionTapStickerUI::AddTo(root);
  CompassController::AddTo(root);
  HandGestureController::AddTo(root);
  root.AddChild("MarkController").Add<MarkController>();
  CurrencyEffectInBoardController::AddTo(root);
}

}  // namespace peel
