#pragma once

#include <cstdint>

#include "core/levels/level_mode.h"

namespace peel {

class GameController;

/// What a level and its result screens ask about the shelf.
namespace LevelCatalogue {

/// Whether the mode's selected level is its last.
bool IsLastLevel(const LevelMode& mode);
bool IsAllLevelComplete(const LevelMode& mode);
/// Only a score of exactly 1 counts.
bool IsLevelCompleted(const LevelMode& mode, int64_t level);

/// Whether the saved record of the level being played is full.
bool HasCompletedRecord(const GameController& level);

/// The first level after `current` whose record is not full, else the first such before it, else
/// -1. Daily levels have no next one.
int GetNextLevelNumber(const LevelMode& mode, int current);

/// The Normal level that the Next button opens after `current`, or 0 when all are done.
int64_t GetNextNormalLevel(int64_t current);

/// The selected level's, or null.
const LevelMetadata* GetLastPlayedLevelMetadata();

}  // namespace LevelCatalogue
}  // namespace peel
