#pragma once

#include "level_ui/results/result_gacha_ui.h"
#include "level_ui/results/result_ui_controller.h"

namespace peel {

/// Adds a level's end-of-level screens.
inline void AddResultsToLevel(Node& root) {
  root.AddChild("ResultUIController").Add<ResultUIController>();
  root.AddChild("ResultGachaUI").Add<ResultGachaUI>();
}

}  // namespace peel
