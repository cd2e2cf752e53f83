/*
 * Holds pairs of indicator and content and switches between them. Initialize links the indicators
 * to this controller, deselects every page and opens the way for selection. SelectPage first asks
 * CanSelect, then selects the pages that carry the given indicator and deselects the rest.
 */
#include "core/widgets/tab_controller.h"

#include <algorithm>

namespace peel {

void TabData::Select() const {
  if (tabIndicator) tabIndicator->Select();
  if (tabContent) tabContent->Select();
}

void TabData::Deselect() const {
  if (tabIndicator) tabIndicator->Deselect();
  if (tabContent) tabContent->Deselect();
}

int TabController::GetPageId(Ref<TabIndicator> indicator) const {
  const auto page = std::ranges::find(tabPages, indicator, &TabData::tabIndicator);
  return page == tabPages.end() ? -1 : static_cast<int>(page - tabPages.begin());
}

void TabController::Initialize() {
  for (const TabData& page : tabPages) {
    if (page.tabIndicator) page.tabIndicator->tabController = this;
    page.Deselect();
  }
  isInitialized = true;
}

void TabController::SelectPage(Ref<TabIndicator> tabIndicator) {
  // A refused request leaves the present selection untouched.
  if (!CanSelect(tabIndicator)) return;
  for (const TabData& page : tabPages) {
    if (page.tabIndicator == tabIndicator) {
      page.Select();
      // Raised inside the loop: with page 1 of three chosen, listeners run before page 2 is
      // deselected.
      onSelected.Raise(*tabIndicator);
    } else {
      page.Deselect();
    }
  }
}

bool TabController::CanSelect(Ref<TabIndicator> indicator) const {
  // An empty indicator is turned away, as it would otherwise match pages that have none.
  if (!isInitialized || !indicator) return false;
  // Searched from the back, so if several pages share an indicator the last one's content decides.
  const auto page =
      std::ranges::find(tabPages.rbegin(), tabPages.rend(), indicator, &TabData::tabIndicator);
  if (page == tabPages.rend()) return false;
  return !page->tabContent || std::ranges::count(forceLockTabContents, page->tabContent) == 0;
}

void TabController::AddForcedLockedTabContent(Ref<TabContent> content) {
  forceLockTabContents.push_back(content);
}

void TabController::RemoveForcedLockedTabContent(Ref<TabContent> content) {
  const auto lock = std::ranges::find(forceLockTabContents, content);
  if (lock != forceLockTabContents.end()) forceLockTabContents.erase(lock);
}

}  // namespace peel
