#pragma once

#include "menus/main/menu_part.h"

namespace peel {

class ScrollView;
class TabIndicator;

/// What changes around a page as it opens: the top bar, the background, and what is remembered.
class MenuPageReactions : private MenuPart {
 public:
  /// The usual top bar, and the city's.
  void SwitchToGeneralUI() const { ShowCityInterface(false); }
  void SwitchToBuildingUI() const { ShowCityInterface(true); }
  bool IsBuildingUIActive() const;

 protected:
  MenuPageReactions(MainMenuUIController& menu, const MenuView& view) : MenuPart(menu, view) {}

  void ListenToPages();

 private:
  void OnTabSelected(TabIndicator& indicator) const;
  void OnHomeSelected() const;
  void OnOtherTabSelected() const;
  void OnCollectionSelected() const;
  void OnBuildingSelected() const;
  void OnNormalSelected();
  void OnHardSelected();
  void OnHomePremiumSelected();
  void OnProgressSelected();
  void OnCompleteSelected();

  /// The first sub-page of a visit places the strip instead of doing its usual work. Answers
  /// whether this is that one.
  bool PlaceStripIfFirst(float position);
  void MatchHeight(ScrollView& list, const ScrollView& other) const;
  void ShowCityInterface(bool isCity) const;

  bool firstTimeOpeningHomePage = true;
};

}  // namespace peel
