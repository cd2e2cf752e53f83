#pragma once

#include "core/kit/element.h"
#include "core/widgets/tab_controller.h"
#include "engine/assets/sprite.h"
#include "menus/tabs/selection_state.h"

namespace peel {

class Image;
class MenuTabBubbleUI;
class Text;

/// A tab of the menu's main bar. Build it with MenuTab.
class MenuUI : public TabIndicator {
 public:
  explicit MenuUI(Node& tab);

  void Select() override { SwitchState(State::Selected); }
  void Deselect() override { SwitchState(State::Deselected); }
  void SwitchState(State newState);

  /// A locked tab is grey, and answers a tap with its bubble.
  bool IsLocked() const { return isLocked; }
  void SetIsLocked(bool locked);
  void SetForceNotShowBubble(bool value) { forceNotShowBubble = value; }
  Ref<MenuTabBubbleUI> Bubble() const { return menuTabBubbleUI; }
  void ButtonMenu_OnClick();

  void ChangeToComingSoon();
  void ChangeToDefaultSprite();

  void SetNotificationVisibility(bool isVisible);
  void SetNotificationText(std::string_view text);

  /// Where a pointing hand touches the tab: its icon.
  Ref<Node> Indicator() const { return indicator; }
  /// Lifts the tab above an overlay of that order, and puts it back.
  void SetSortingOrder(int order);
  void ResetCanvas();

 private:
  void OnWake() override;
  Routine ShowSelectedRoutine();
  void ShowPadlock() const;

  State currentState = State::Idle;
  bool isLocked = false;
  bool forceNotShowBubble = false;
  Ref<Node> goBgInactive, bgActive, rectMenuLabel, goNotification, goPadlock, indicator;
  Ref<Image> iconImage;
  Ref<Text> textNotification;
  Ref<MenuTabBubbleUI> menuTabBubbleUI;
  SpritePtr defaultSprite;
  RoutineHandle selecting;
};

/// A MenuUI with an icon from the art set. `lockedHint` is what its bubble says.
ui::Element MenuTab(std::string name, std::string label, std::string_view icon,
                    std::string lockedHint = {});

}  // namespace peel
