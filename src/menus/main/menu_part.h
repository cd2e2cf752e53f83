#pragma once

namespace peel {

class MainMenuUIController;
struct MenuView;

/// Base of each concern of the menu's controller, which owns their routines and listeners.
class MenuPart {
 protected:
  MenuPart(MainMenuUIController& menu, const MenuView& view) : menu(menu), view(view) {}

  MainMenuUIController& menu;
  const MenuView& view;
};

}  // namespace peel
