/*
 * Shared fixture for power-up tests: it boots the game with bookmarks enabled, stocks each
 * power-up and offers shortcuts to the HUD, the compass dial, slots and buttons.
 */
#pragma once

#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/compass_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "support/level_test.h"

namespace peel {

/// The first level, with all three buttons and `Stock` of each power-up.
class PowerupTest : public LevelTest {
 protected:
  static constexpr int Stock = 3;

  // The work is done in the constructor, so a derived fixture's constructor already finds a
  // running, stocked game.
  PowerupTest() {
    Boot(R"({"liveOps": {"gameConfiguration": {"bookmarkEnabled": 1}}})");
    for (const auto type : {PowerupType::Compass, PowerupType::Hint, PowerupType::Bookmark}) {
      SetStock(type, Stock);
    }
    RunSeconds(0.5);
  }

  static InGameUIController& Hud() { return *InGameUIController::Instance(); }
  static CompassController& Dial() { return *CompassController::Instance(); }
  static StickerSlot& Slot(int sticker) { return Game().Page().Slot(sticker); }
  static Node& ButtonOf(PowerupType type) { return Hud().PowerUp(type)->GetNode(); }

  static void SetStock(PowerupType type, int count) {
    // Adds the difference, which may be negative: going from 3 to 0 adds -3.
    UserData::AddPowerup(type, count - UserData::Powerup(type));
  }
  // Taps the real button, so a disabled one is tested as the player meets it.
  void Use(PowerupType type) { Tap(ScreenRectOf(ButtonOf(type)).Center()); }
};

}  // namespace peel
