/*
 * Shows one tab as selected and tells listeners when a click changes that. The buttons must be
 * listed before OnWake, which connects them.
 */
#include "core/kit/parts/tab_strip.h"

#include "core/kit/element.h"
#include "engine/ui/controls/button.h"

namespace peel::ui {

void TabStrip::SetSelected(int index) {
  selected = index;
  for (int i = 0; i < std::ssize(buttons); ++i) {
    Node& tab = buttons[static_cast<size_t>(i)]->GetNode();
    PartOf(tab, "selected").SetActive(i == selected);
    PartOf(tab, "idle").SetActive(i != selected);
  }
}

void TabStrip::OnWake() {
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[static_cast<size_t>(i)]->onClick.Connect(this, [this, i] {
      if (i == selected) return;
      // Comes before the signal, so that listeners already read the new index from Selected.
      SetSelected(i);
      onSelected.Raise(i);
    });
  }
}

}  // namespace peel::ui
