#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
namespace ui {
class PopupFrame;
}

/// Tells a player without Silver or Gold that a member-only book needs one, and leads to the
/// memberships of the shop.
class MemberLevelOnlyPopupUI : public SceneSingleton<MemberLevelOnlyPopupUI> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonSubscribe;
  };

  static void AddTo(Node& parent);
  explicit MemberLevelOnlyPopupUI(View view) : view(view) {}

  void Show();
  void Hide();
  /// At once, with no animation.
  void InstantHide();
  void SetTitle(std::string_view title);
  /// In the menu, opens the shop at its memberships; anywhere else it does nothing.
  void OpenShopSubscription();
  bool IsShowing() const;

 private:
  void OnWake() override;
  void SetButtonsInteractable(bool interactable);

  View view;
};

}  // namespace peel
