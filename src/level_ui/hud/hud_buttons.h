#pragma once

#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

class Component;

/// The buttons that lead away from the page: Home, the shop, the city, and the developer's three.
class HudButtons {
 public:
  Signal<> onButtonHomeClicked;
  Signal<> onButtonCheatZClicked;
  Signal<> onButtonCheatXClicked;
  Signal<> onButtonCheatCClicked;

  void HideShopButton();
  void EnableButtonShop() { SetShopInteractable(true); }
  void DisableButtonShop() { SetShopInteractable(false); }
  void HideButtonCityNotifications();
  void RemovePanelNoAdsUI();
  /// Hides Home during the first-time tutorial; the star counter moves into its place.
  void SetupFTUEMode();

  /// Greys a button, or gives it its colours back.
  static void ApplyGrayscale(Button& button, bool apply);

  void ButtonHome_OnClick();
  void ButtonShop_OnClick();
  void ButtonAdvent_OnClick();

 protected:
  explicit HudButtons(HudButtonsView view) : view(view) {}

  void SetupButtons(Component& owner);
  /// Swaps in the linear flow's shop and adds the city, unless the level has hidden them.
  void SetupLinearButtons();
  void SetupHardLevelLook(Color hardLevelColor);
  void SetWelcomeGiftInteractable(bool interactable);

 private:
  Routine EnableHomeWhenLiveOpsSettles();
  void SetShopInteractable(bool interactable);

  HudButtonsView view;
  bool isShopHidden = false;
  bool isCityHidden = false;
};

}  // namespace peel
