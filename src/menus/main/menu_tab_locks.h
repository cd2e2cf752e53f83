#pragma once

#include "engine/routine/task.h"
#include "menus/main/menu_part.h"

namespace peel {

/// Opens the city, card and daily tabs one by one as a new player gets on, and keeps the badges of
/// the first two.
class MenuTabLocks : private MenuPart {
 public:
  /// Unlocks the city tab once the player has a use for it. It never locks it.
  void ValidateMenuUIBuildingLockedState() const;
  /// Refreshes the card tab's badge.
  void OnGachaCardCollectionStatusUpdated() const;
  /// For the city to call after its reward: where the city comes first, that opens the card tab.
  void RefreshMenuUIGachaCardCollection() const;

 protected:
  MenuTabLocks(MainMenuUIController& menu, const MenuView& view) : MenuPart(menu, view) {}

  /// Opens the city tab, or marks it as coming soon.
  void UpdateBuildingPageAB() const;
  void ShowPremiumTabInPlaceOfCity() const;
  void LockFirstTimeTabs() const;
  void ListenToCardPopups() const;
  Routine CityBadgeRoutine() const;

 private:
  void UnlockCardTab() const;
  void OnGachaRewardPopupClosed() const;
  void OnGachaCardCollectionAssembled() const;
  void OnGachaCardCollectionSpecialItemCollected() const;
  void UpdateCityBadge() const;
};

}  // namespace peel
