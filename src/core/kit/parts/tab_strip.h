#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace peel {
class Button;
}

namespace peel::ui {

/// A row of tab buttons, each showing its part "selected" or its part "idle". It starts on the
/// first.
class TabStrip : public Component {
 public:
  int Selected() const { return selected; }
  /// Changes the look only.
  void SetSelected(int index);

  /// The player chose another tab.
  Signal<int> onSelected;

  std::vector<Ref<Button>> buttons;

 protected:
  void OnWake() override;

 private:
  int selected = 0;
};

}  // namespace peel::ui
