#pragma once

#include "engine/routine/task.h"
#include "menus/main/menu_part.h"

namespace peel {

/// What happens around the shop page, and the ways to its sections. The shop's own controller
/// scrolls it; this only passes the menu's requests on.
class MenuShopLinks : private MenuPart {
 public:
  /// These only scroll the shop; SelectShop opens it.
  void ScrollToShopKeypacksSection() const;
  void ScrollToShopMoneypacksSection() const;
  void ScrollToShopSubscriptionSection() const;
  void ScrollToShopGachaPacksSection() const;

 protected:
  MenuShopLinks(MainMenuUIController& menu, const MenuView& view) : MenuPart(menu, view) {}

  void ListenToShop() const;

 private:
  void PageShop_OnSelected() const;
  static void PageShop_OnDeselected();
  Routine GachaPacksRoutine() const;
};

}  // namespace peel
