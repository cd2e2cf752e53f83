#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

namespace ui {
class Element;
}

/// Two party poppers and their confetti, over a whole result screen. `PartyConfetti` makes one.
class ResultConfetti : public Component {
 public:
  /// Sweeps in from beyond the screen's edges and fires.
  void Pop(bool withPoppers = true);
  /// After `delay`, the poppers slide out to the sides.
  void DismissPoppers(float delay);
  /// After `delay`, all of it sweeps out again.
  void Dismiss(float delay);
  /// Ends it at once.
  void Cut();

 private:
  friend ui::Element PartyConfetti(std::string name);

  Ref<Node> popperL;
  Ref<Node> popperR;
  Sequence sequence;
};

/// It covers its parent, and starts hidden.
ui::Element PartyConfetti(std::string name);

}  // namespace peel
