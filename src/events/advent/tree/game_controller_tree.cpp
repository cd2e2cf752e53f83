#include "events/advent/tree/game_controller_tree.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/app_controller.h"

namespace peel {

GameControllerTree::GameControllerTree(Stage& stage, View view)
    : GameController(stage), view(std::move(view)) {}

GameControllerTree::~GameControllerTree() = default;

bool GameControllerTree::FitsPlace(int stickerIndex, int slotIndex) {
  return slotIndex >= 0 && slotIndex < TreePlaces &&
         (slotIndex == StarSlot) == (stickerIndex == StarSticker);
}

void GameControllerTree::ShouldHideAdventFloating() {}

bool GameControllerTree::InitializeLevel() {
  Tray().SetSpawnMode(SpawnMode::Immediate);
  return OpenLevel(LevelMode::Custom, 1);
}

}  // namespace peel
