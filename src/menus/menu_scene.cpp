#include "menus/menu_scene.h"

#include "engine/base/json_reader.h"
#include "menus/books/book_cards.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"

namespace peel {
namespace {

/// A Normal or a Collection card leaves its tap to the page.
void StartWith(void (*play)(int), const std::vector<Ref<BookUI>>& cards) {
  for (const Ref<BookUI>& card : cards) card->onSelect.ConnectUnowned(play);
}

void FillBookLists(const MenuView& view) {
  StartWith(LevelStarter::Play,
            AddBookCards(*view.contentNormal, LevelMode::Normal, view.pageNormalMode));
  AddBookCards(*view.contentHardMode, LevelMode::Hard, view.pageHardMode);
  AddBookCards(*view.contentPremium, LevelMode::Member, view.pageHomePremium);
  StartWith(LevelStarter::PlayPremium,
            AddBookCards(*view.contentPremium, LevelMode::Premium, view.pageHomePremium));
  AddBookCards(*view.contentPremium, LevelMode::Vip, view.pageHomePremium);
  StartWith(LevelStarter::PlayCollection,
            AddBookCards(*view.contentCollection, LevelMode::Collection, view.pageCollection));
}

}  // namespace

void AddMenusToMain(Node& root) {
  MenuSnapshots::ResetSnapshots();
  ForgetRememberedPages();
  root.AddChild("LinearFtueBuildingController")
      .Add<LinearFtueBuildingController>(JsonReader::LoadContent("city/upgrade_costs.json"));
}

const MenuView& AddMainMenu(Node& root) {
  Node& node = root.AddChild("MainMenuUIController");
  auto& menu = node.Add<MainMenuUIController>();
  menu.SetView(BuildMenuView(root));
  const MenuView& view = menu.View();
  FillBookLists(view);

  node.Add<NewOriginalLinearLevelProgressionUI>(view.pageHome->GetNode(),
                                                view.scrollRectNormalMode);
  auto& hardPage = node.Add<HardModeUIController>(view.goNotificationHardMode);
  view.pageHardMode->onSelected.Connect(&hardPage, &HardModeUIController::Page_OnVisible);
  return view;
}

}  // namespace peel
