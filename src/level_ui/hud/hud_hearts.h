#pragma once

#include "engine/scene/node.h"
#include "level_ui/hearts/health_point_ui.h"

namespace peel {

/// The lives of a daily level.
class HudHearts {
 public:
  int GetHealthPoint() const { return healthPointUI->Get<HealthPointUI>().HealthPoint(); }
  void ShowHealthPointUI() { healthPointUI->SetActive(true); }
  void HideHealthPointUI() { healthPointUI->SetActive(false); }
  /// Null while they are hidden.
  Ref<Node> ShownHearts() const {
    return healthPointUI->IsActiveInHierarchy() ? healthPointUI : Ref<Node>();
  }

 protected:
  explicit HudHearts(Ref<Node> healthPointUI) : healthPointUI(healthPointUI) {}

 private:
  Ref<Node> healthPointUI;
};

}  // namespace peel
