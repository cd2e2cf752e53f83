/*
 * Remembers where the player was in the menu. The level mode id goes through SecurePrefs, while
 * the pages and card positions live in static members and last only as long as the process. The
 * remembered home page also steers where a card position is stored, so the page has to be set
 * before the position.
 */
#include "menus/main/remembered_pages.h"

#include "core/save/secure_prefs.h"
#include "menus/main/menu_snapshots.h"

namespace peel {

std::string NormalHardPageMenuUI::LastOpenedLevelModeId() {
  return SecurePrefs::GetString(PrefsLastLevelModeId);
}

void NormalHardPageMenuUI::SetLastOpenedLevelModeId(std::string_view levelModeId) {
  SecurePrefs::SetString(PrefsLastLevelModeId, levelModeId);
}

void HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu pageMenu) {
  lastOpenedHomePageMenu =
      MenuSnapshots::IsLinearFTUEEnabledOnStart() ? PageMenu::Normal : pageMenu;
}

// With Progress remembered, index 3 goes to lastProgressBook alone; with Normal, Premium or Hard
// neither value changes.
void HomePageMenuUI::SetLastProgressOrCompleteBookSiblingIndex(int index) {
  if (lastOpenedHomePageMenu == PageMenu::Complete) lastCompleteBook = index;
  if (lastOpenedHomePageMenu == PageMenu::Progress) lastProgressBook = index;
}

// The level mode id in SecurePrefs is left as it was.
void ForgetRememberedPages() {
  NormalHardPageMenuUI::SetLastOpenedLevel(0);
  HomePageMenuUI::SetLastOpenedHomePageMenu(HomePageMenuUI::PageMenu::Normal);
  HomePageMenuUI::SetLastProgressBookSiblingIndex(0);
  HomePageMenuUI::SetLastCompleteBookSiblingIndex(0);
  HomeCollectionPageMenuUI::SetLastOpenedHomeCollectionPageMenu(
      HomeCollectionPageMenuUI::PageMenu::Collection);
}

}  // namespace peel
