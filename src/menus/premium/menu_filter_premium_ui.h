#pragma once

#include "core/enums.h"
#include "core/kit/element.h"
#include "menus/tabs/selection_state.h"

namespace peel {

class Image;
class Text;

/// A chip of the premium page's filter bar. The chips share one highlight, which slides to the
/// chosen one.
class MenuFilterPremiumUI : public Component {
 public:
  struct Look {
    BookCategory category;
    const char* label;
    const char* icon;
    ui::Tone tone;
  };

  /// The highlight must be built before the chip.
  static ui::Element Chip(const Look& look, const Ref<Image>& sharedImageBg);
  MenuFilterPremiumUI(const Look& look, Ref<Image> sharedImageBg)
      : look(look), sharedImageBg(sharedImageBg) {}

  BookCategory Category() const { return look.category; }
  void Select();
  void Deselect();

  bool interactable = true;

 private:
  void OnWake() override;
  void UpdateVisual() const;
  Routine AnimateButtonBackground();

  Look look;
  Ref<Image> sharedImageBg;
  State currentState = State::Idle;
  RoutineHandle animateButtonBackground;
};

}  // namespace peel
