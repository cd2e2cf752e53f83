#pragma once

#include "engine/scene/node.h"

namespace peel {

/// The lives of a daily level.
class HudHearts {
 public:
  // Not yet built: HealthPointUI. Its panel is empty, and no heart is ever lost.
  int GetHealthPoint() const { return 3; }
  void ShowHealthPointUI() { healthPointUI->SetActive(true); }
  void HideHealthPointUI() { healthPointUI->SetActive(false); }

 protected:
  explicit HudHearts(Ref<Node> healthPointUI) : healthPointUI(healthPointUI) {}

 private:
  Ref<Node> healthPointUI;
};

}  // namespace peel
