/*
 * Provides the moves from which a menu step's coroutine is built: waiting for the menu, aiming the
 * hand, taking it away and reporting once. A script awaits WaitForMenu before it looks at the
 * menu, then SettleMenu before it points at anything. Pointing and HideHand work on the one hand
 * given to the step, so whatever was lifted for the hand has to be put back by the script itself.
 */
#include "tutorials/onboarding/steps/menu_on_boarding.h"

#include "collections/city/building_controller.h"
#include "core/save/secure_prefs.h"
#include "menus/linear/linear_level_progression_ui.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_ui.h"
#include "platform/orvo_analytics.h"
#include "shell/loading/loading_controller.h"
#include "tutorials/hands/icon_hand_ui.h"

namespace peel {

const MenuView& MenuOnBoarding::Menu() { return MainMenuUIController::Instance()->View(); }

void MenuOnBoarding::StartScript(Routine routine) {
  if (!script.IsRunning()) script = StartRoutine(std::move(routine));
}

Routine MenuOnBoarding::WaitForMenu(bool waitsForCity) {
  co_await NextFrame();
  // A missing city controller counts as not ready, so with the city on the wait goes on until the
  // controller exists and its level is ready.
  co_await WaitWhile([waitsForCity] {
    if (LoadingController::Instance()->IsLoading()) return true;
    if (!waitsForCity || !MenuSnapshots::IsCityEnabledOnStart()) return false;
    const auto city = BuildingController::Instance();
    return !city || !city->IsLevelReady();
  });
}

Routine MenuOnBoarding::WaitForHomePage() {
  switch (MenuSnapshots::BookUILooksOnStart()) {
    case BookUILooks::LinearFTUE:
      co_await WaitUntil([] {
        // A missing list ends the wait, so a home page without one cannot hold the step behind the
        // invisible overlay.
        const auto list = LinearLevelProgressionUI::Instance();
        return !list || list->IsScrollingEnded();
      });
      break;
    case BookUILooks::NewOriginal:
      co_await WaitWhile([] {
        const auto grid = NewOriginalLinearLevelProgressionUI::Instance();
        return grid && grid->IsAnimatingUnlockNewLevel();
      });
      break;
    case BookUILooks::Original:
      break;
  }
}

Routine MenuOnBoarding::SettleMenu() {
  iconHand->ShowInvisibleOverlay();
  co_await WaitForHomePage();
  iconHand->HideOverlay();
}

void MenuOnBoarding::Point(Ref<Node> target, float rotation) {
  iconHand->SetRotation(rotation);
  iconHand->SetTarget(target);
  iconHand->ShowOverlay().OnComplete([hand = iconHand] { hand->AnimateTap(); });
}

void MenuOnBoarding::PointAtTab(MenuUI& tab) {
  // The tab stays at the hand's order until the caller resets its canvas.
  tab.SetSortingOrder(iconHand->SortingOrder());
  Point(tab.Indicator(), hand_rotation::AtMenuTab);
}

void MenuOnBoarding::HideHand(bool keepsOverlay) {
  iconHand->Hide();
  iconHand->RemoveTarget();
  if (keepsOverlay) {
    iconHand->ShowInvisibleOverlay();
  } else {
    iconHand->HideOverlay();
  }
}

void MenuOnBoarding::TrackOnce(std::string_view key, std::string_view action, std::string_view name,
                               const EventData* additionalData) {
  if (!IsFirstReport(key)) return;
  if (additionalData) {
    OrvoAnalytics::UiInteraction(action, name, {}, {}, *additionalData);
  } else {
    OrvoAnalytics::UiInteraction(action, name);
  }
}

bool MenuOnBoarding::IsFirstReport(std::string_view key) {
  // The key's presence is the mark, whatever its value. It is written before the caller sends, so
  // a second call gets false at once.
  if (SecurePrefs::HasKey(key)) return false;
  SecurePrefs::SetBool(key, true);
  return true;
}

Routine WaitForPage(const Object* owner, Ref<TabContent> page) {
  co_await WaitForSignal(owner, &page->onSelected);
}

}  // namespace peel
