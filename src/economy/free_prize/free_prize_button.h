#pragma once

#include <string>

#include "engine/scene/component.h"

namespace peel {

namespace ui {
class Element;
}

/// The star counter, which leads to the free prize.
// Not yet built: the tiers, the claim badge, the countdown and the popup. It only shows the stars.
class FreePrizeButton : public Component {
 public:
  /// A star has landed.
  void Pulsate();

 protected:
  void OnStart() override;

 private:
  void ShowStars();
};

/// A button with its FreePrizeButton, and the PanelStarCurrency that stars fly to.
ui::Element StarCounter(std::string name);

}  // namespace peel
