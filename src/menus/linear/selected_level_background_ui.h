#pragma once

#include "core/kit/element.h"

namespace peel {

class BookUI;

/// The light behind the selected card of the linear list. Build it with SelectedLevelGlow.
class SelectedLevelBackgroundUI : public Component {
 public:
  void SetVisual(const BookUI& card);
  void SetVisualToPlayNormalLevel() { Show(/*isHard=*/false); }
  void SetVisualToPlayHardLevel() { Show(/*isHard=*/true); }

  /// Lifts it above an overlay, and puts it back.
  void SetSortingOrder(int order);
  void ResetSortingOrder();

 private:
  void Show(bool isHard);
};

ui::Element SelectedLevelGlow();

}  // namespace peel
