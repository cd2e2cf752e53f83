#pragma once

#include <string_view>

#include "core/levels/level_mode.h"

/// Tells from the name of a book that is already in the scene which level it is.
namespace peel::LevelEditorUtils {

/// The mode whose marker, such as "Hard_", is in the name; else Normal.
const LevelMode& GetCurrentLevelMode(std::string_view bookName);

/// The level of that mode whose metadata names the book; else 1.
int GetCurrentLevel(const LevelMode& mode, std::string_view bookName);

}  // namespace peel::LevelEditorUtils
