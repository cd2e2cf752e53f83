#pragma once

#include "core/framework/scene_singleton.h"
#include "menus/main/level_starter.h"
#include "menus/main/list_scrolling.h"
#include "menus/main/menu_navigation.h"
#include "menus/main/menu_notices.h"
#include "menus/main/menu_page_reactions.h"
#include "menus/main/menu_shop_links.h"
#include "menus/main/menu_snapshots.h"
#include "menus/main/menu_tab_locks.h"
#include "menus/main/menu_view.h"

namespace peel {

class AdBreakUI;

/// The menu as the features see it. Each of its concerns is a base class of its own; this one
/// orders them when the scene loads.
class MainMenuUIController : public SceneSingleton<MainMenuUIController>,
                             public MenuSnapshots,
                             public LevelStarter,
                             public ListScrolling,
                             public MenuNavigation,
                             public MenuPageReactions,
                             public MenuTabLocks,
                             public MenuNotices,
                             public MenuShopLinks {
 public:
  MainMenuUIController();

  /// Its tabs, pages and lists.
  const MenuView& View() const { return menuView; }
  /// Before it wakes.
  void SetView(MenuView built) { menuView = std::move(built); }
  /// The overlay that dims the menu before an idle interstitial.
  Ref<AdBreakUI> GetAdBreakUI() const { return adBreakUI; }
  void SetAdBreakUI(Ref<AdBreakUI> overlay) { adBreakUI = overlay; }

  /// Lifts the money counter above an overlay, and puts it back.
  void SetMoneySortingOrder(int order) const;
  void ResetMoneyCurrencySortingOrder() const;
  /// Has the cards of the home page's Premium list decide afresh whether they are locked.
  void ForceReinitializePremiumPage() const;

 protected:
  void OnWake() override;
  void OnStart() override { StartRoutine(StartUpRoutine()); }
  void OnDestroy() override;

 private:
  Routine StartUpRoutine();
  void SetUpPages();
  void SetUpLinearChain();
  void SetUpFeatures();
  void SetUpFirstTimeMenu();
  Routine ClaimOfflineEarningsInTurnRoutine();
  void NameHardPageRequirement() const;
  Routine PopupGateRoutine();

  MenuView menuView;
  Ref<AdBreakUI> adBreakUI;
};

}  // namespace peel
