/*
 * Boots the game, lets it run for a second and hands tests the level's widgets by name, with their
 * text and with presses aimed at their centres.
 */
#pragma once

#include "core/kit/element.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "support/game_test.h"

namespace peel {

/// A new player's first level, with its display in reach.
class HudTest : public GameTest {
 protected:
  void SetUp() override {
    Boot();
    RunSeconds(1);
  }

  static InGameUIController& Hud() { return *InGameUIController::Instance(); }
  static Node& Widget(std::string_view name) {
    return ui::PartOf(Hud().GetCanvas().GetNode(), name);
  }
  static std::string TextOf(std::string_view name) { return Widget(name).Get<Text>().GetText(); }
  static Vec2 ScreenPointOf(const Node& node) { return ScreenRectOf(node).Center(); }

  // Stops as soon as the queue is empty, so a test can look at the state before any further frame
  // runs.
  void RunQueuedInput() {
    while (Input::Get().HasQueuedEvents()) RunFrames();
  }
  void Tap(std::string_view name) {
    Input::Get().QueuePress(ScreenPointOf(Widget(name)));
    Input::Get().QueueRelease();
    RunQueuedInput();
  }
};

}  // namespace peel
