#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/inspection.h"

namespace peel {

/// Whether a stand-in shows the view of that name over the game.
inline bool IsOverlayOpen(std::string_view name) {
  return static_cast<bool>(World::Get().Survivors().FindChild(name));
}

/// Taps a button of such a view with a finger. Throws when a finger could not reach it.
inline void TapOverlay(std::string_view name, std::string_view button) {
  const auto runFrame = [] { Engine::Get().RunFrame(1.0 / 60); };
  runFrame();
  const Ref<Node> view = World::Get().Survivors().FindChild(name);
  for (const Ref<Button>& each : view->FindAllInChildren<Button>()) {
    if (each->GetNode().Name() != button) continue;
    Input::Get().QueuePress(TapPointOf(each->GetNode()).value());
    Input::Get().QueueRelease();
    while (Input::Get().HasQueuedEvents()) runFrame();
    return;
  }
  throw std::runtime_error("There is no " + std::string(button));
}

}  // namespace peel
