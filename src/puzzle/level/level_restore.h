#pragma once

#include <optional>

#include "core/player/records.h"

namespace peel {

class GameController;

/// Brings a page back to how its loaded record left it.
namespace LevelRestore {

/// Builds the slots and fills those that were placed, with no sound, mark or money.
void SetupStickers(GameController& level);

/// Keeps the camera on the page, and returns it to the view of the record, if there is one.
void RestoreView(const GameController& level, const std::optional<LevelInfo>& record);

}  // namespace LevelRestore
}  // namespace peel
