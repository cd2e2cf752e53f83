#pragma once

#include "../cards_test.h"
#include "core/levels/level.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {

/// The cards with the menu loaded, where the album lives.
class AlbumTest : public CardsTest {
 protected:
  /// Loads the menu anew, which reads the cards as they are now. The first book is won, which
  /// opens the Cards tab.
  void OpenMenu() {
    Level::Complete(LevelMode::Normal, 1, 1, 0);
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(1);
  }
  static const MenuView& Menu() { return MainMenuUIController::Instance()->View(); }
  /// Gives the player exactly that much money.
  static void SetMoney(int64_t amount) {
    UserData::ConsumeMoney(UserData::Money());
    UserData::AddMoney(amount);
  }
  static bool Shows(std::string_view name) { return IsShown(Widget(name)); }
  /// A part of a popup.
  static Node& Part(std::string_view popup, std::string_view name) {
    return ui::PartOf(Widget(popup), name);
  }
  static std::vector<std::string> TextsOf(Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : node.FindAllInChildren<Text>()) {
      if (IsShown(text->GetNode())) texts.push_back(text->PlainText());
    }
    return texts;
  }
  void TapPart(std::string_view popup, std::string_view name, double seconds = 0) {
    Tap(TapPointOf(Part(popup, name)).value());
    RunSeconds(seconds);
  }
};

}  // namespace peel
