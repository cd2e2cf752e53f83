/*
 * Gathers the parts of a level in one struct, which gives them a common lifetime and a fixed order
 * of construction. Nearly all of them are handed the controller, and reach one another through it
 * instead of holding direct references.
 */
#pragma once

#include "puzzle/flow/level_exit.h"
#include "puzzle/flow/level_loss.h"
#include "puzzle/flow/level_win.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/cheat_spawner.h"
#include "puzzle/modes/reverse_mechanic.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/modes/weekly_tournament.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/page_taps.h"
#include "puzzle/play/placement.h"
#include "puzzle/play/sticker_drag.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/powerups/bookmark_powerup.h"
#include "puzzle/powerups/compass_powerup.h"
#include "puzzle/powerups/hint_powerup.h"
#include "puzzle/powerups/idle_hints.h"
#include "puzzle/powerups/special_item_perks.h"

namespace peel {

/// All that a level is made of. The parts live exactly as long as their controller, which therefore
/// stands as the owner of their routines, tweens and listeners.
struct GameController::Parts {
  // Must stay ahead of the parts, since members are initialised in the order of declaration and
  // the initialisers below read this reference.
  GameController& level;
  // Declared before the parts that work on it, so it is built before them and destroyed after
  // them.
  LevelPage page;
  LevelProgress progress{};
  FirstTimeLevel firstTime{level};
  StickerTray tray{level};
  PageTaps taps{level};
  StickerDrag drag{level};
  Placement placing{level};
  NestedBooks nested{level};
  MissionReports missions{level};
  LevelWin win{level};
  LevelLoss loss{level};
  LevelExit exit{level};
  HintPowerup hint{level};
  CompassPowerup compass{level};
  BookmarkPowerup bookmark{level};
  IdleHints idle{level};
  SpecialItemPerks perks{level};
  ReverseMechanic reverse{level};
  WeeklyTournament weekly{level};
  TutorialHooks tutorial{level};
  CheatSpawner cheats{level};
};

}  // namespace peel
