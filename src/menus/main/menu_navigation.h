#pragma once

#include <optional>

#include "engine/base/ref.h"
#include "engine/routine/task.h"
#include "menus/main/menu_part.h"
#include "menus/main/remembered_pages.h"

namespace peel {

class TabIndicator;

/// Opens the menu's pages from code, and chooses the one that a visit starts on.
class MenuNavigation : private MenuPart {
 public:
  // Each tab opens on the next frame.
  void SelectHome();
  void SelectCollection();
  void SelectDailyChallenges();
  void SelectBuildingPage();
  void SelectShop();
  /// The Home tab, at once.
  void SelectDefaultPage();

  /// A sub-page of the home page, and then the Home tab.
  void SelectMode(HomePageMenuUI::PageMenu page);
  void SelectNormalMode() { SelectMode(HomePageMenuUI::PageMenu::Normal); }
  void SelectHardMode() { SelectMode(HomePageMenuUI::PageMenu::Hard); }
  void SelectPremiumMode() { SelectMode(HomePageMenuUI::PageMenu::Premium); }
  void SelectProgressMode() { SelectMode(HomePageMenuUI::PageMenu::Progress); }
  void SelectCompleteMode() { SelectMode(HomePageMenuUI::PageMenu::Complete); }

  /// These choose the opening page, which is selected once the lists have been scrolled.
  void SelectTabOnFirstTime(Ref<TabIndicator> tab);
  void SelectModeOnFirstTime(HomePageMenuUI::PageMenu page);
  void SelectPageBasedOnPreviousOpenedLevel();

 protected:
  MenuNavigation(MainMenuUIController& menu, const MenuView& view) : MenuPart(menu, view) {}

  /// Brings the player back to the page and the book last played.
  void ReturnToLastBook();

 private:
  Routine TabRoutine(Ref<TabIndicator> tab);
  Routine ModeRoutine(HomePageMenuUI::PageMenu page);
  Routine ScrollRoutine();
  void ScrollListsToLastBooks() const;

  std::optional<Routine> selectPageEnumerator;
};

}  // namespace peel
