#pragma once

#include <string>
#include <vector>

#include "core/kit/element.h"
#include "devtools/cheat_or_debug_popup_ui_controller.h"

namespace peel {

/// A switch of the panel, named after the field that it shows.
struct CheatSwitch {
  std::string name;
  std::string label;
};

const std::vector<CheatSwitch>& CheatSwitches();
const std::vector<CheatOrDebugPopupUIController::ForceSetRow>& CheatForceSets();

/// The panel, hidden, with its opening button, under `root`.
CheatOrDebugPopupUIController::View BuildCheatOrDebugView(Node& root);

}  // namespace peel
