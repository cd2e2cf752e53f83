#pragma once

#include <map>

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class GachaBannerSpecialItemUI;
class GachaCityUI;
class MenuPage;
class SpecialItem;

/// The Cards tab: a tile for each card set, one that promises more, and the equipped souvenir. It
/// only reads the cards, and repaints as they change.
class GachaCardCollectionPage : public Component {
 public:
  struct View {
    Ref<Button> buttonBannerEquip, buttonInfo;
    Ref<GachaBannerSpecialItemUI> gachaBannerSpecialItemUI;
    Ref<GachaCityUI> gachaCityUIComingSoon;
    Ref<Node> rectContent;
  };

  /// Builds the page into the tab's page.
  static void AddTo(MenuPage& page);
  GachaCardCollectionPage(View view, Ref<MenuPage> menuPage)
      : view(std::move(view)), menuPage(menuPage) {}

  /// The last set that counts as open; -1 when none does.
  static int64_t GetHighestShouldUnlockedLevel(bool isLinearLevelProgression,
                                               int64_t completedLinearLevel);

  void Initialize();
  /// Does nothing for a set without a tile.
  void SetCityUI(int64_t level);
  void UpdateUI();
  /// Null when the set has no tile.
  GachaCityUI* GetCityUI(int64_t level) const;

  Ref<GachaBannerSpecialItemUI> GachaBannerSpecialItemUI() const {
    return view.gachaBannerSpecialItemUI;
  }
  /// After the banner opened the equip popup.
  Signal<> OnBannerClicked;

 private:
  void OnStart() override;
  void SetColumns() const;
  void OnButtonInfoClicked();
  void OnButtonBannerEquipClicked();
  void OnEquipSpecialItem(const SpecialItem* specialItem);

  View view;
  Ref<MenuPage> menuPage;
  std::map<int64_t, Ref<GachaCityUI>> cityUIDict;
  int64_t highestShouldUnlockedLevel = -1;
  /// As at the menu's start, since the menu is loaded anew after every level.
  int64_t completedLinearLevel = 0;
};

}  // namespace peel
