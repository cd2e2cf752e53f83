#pragma once

#include "core/kit/element.h"
#include "core/widgets/tab_controller.h"
#include "menus/main/remembered_pages.h"
#include "menus/tabs/selection_state.h"

namespace peel {

class Image;
class Text;

/// One switch of the home page's strip. All share a background, which slides to the selected one.
class MenuSwitchUI : public TabIndicator {
 public:
  MenuSwitchUI(HomePageMenuUI::PageMenu homePageMenu, Color colorBg, Ref<Text> label,
               Ref<Image> sharedImageBg)
      : label(label), colorBg(colorBg), sharedImageBg(sharedImageBg), homePageMenu(homePageMenu) {}

  void Select() override;
  void Deselect() override;
  void Button_OnClick();

  /// Leaves the look as it is, until UpdateVisual.
  void SwitchState(State newState) { currentState = newState; }
  void UpdateVisual() const;
  Color GetColorBg() const { return colorBg; }
  void ShowLabel() const;
  void HideLabel() const;

 private:
  void OnWake() override;
  /// Takes the shared background that share of the rest of its way here.
  void DrawBackgroundNearer(float share) const;
  Routine SlideRoutine();

  State currentState = State::Idle;
  Ref<Text> label;
  Color colorBg;
  Ref<Image> sharedImageBg;
  HomePageMenuUI::PageMenu homePageMenu;
  RoutineHandle animateButtonBackground;
};

/// A MenuSwitchUI for a ModeStrip. Part: "notification", a dot that starts hidden.
ui::Element ModeSwitch(std::string name, std::string label, HomePageMenuUI::PageMenu page,
                       Color colorBg);
/// A scroll view with the switches side by side over their shared background.
ui::Element ModeStrip(std::string name, ui::Elements switches);

}  // namespace peel
