/*
 * Connects the display's buttons and controls which of them are shown and usable. Home and the
 * three cheat buttons raise signals for others to handle, while the shop and the calendar are
 * opened from here. Hiding the shop or the city also sets a flag that SetupLinearButtons reads, so
 * a later setup doesn't bring them back.
 */
#include "level_ui/hud/hud_buttons.h"

#include "core/effects/grayscale_modifier.h"
#include "core/kit/parts/chunk.h"
#include "engine/routine/waits.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "events/advent/advent_calendar_ui.h"
#include "level_ui/input/instruction_tap_sticker_ui.h"
#include "shell/app_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

void HudButtons::SetupButtons(Component& owner) {
  // The connections are made in the owner's name, because this class is not a component itself.
  view.buttonHome->onClick.Connect(&owner, [this] { ButtonHome_OnClick(); });
  view.buttonHomeWeekly->onClick.Connect(&owner, [this] { ButtonHome_OnClick(); });
  view.buttonShop->onClick.Connect(&owner, [this] { ButtonShop_OnClick(); });
  view.buttonShopFtue->onClick.Connect(&owner, [this] { ButtonShop_OnClick(); });
  view.buttonCheatZ->onClick.Connect(&owner, [this] { onButtonCheatZClicked.Raise(); });
  view.buttonCheatX->onClick.Connect(&owner, [this] { onButtonCheatXClicked.Raise(); });
  view.buttonCheatC->onClick.Connect(&owner, [this] { onButtonCheatCClicked.Raise(); });

  const AppController& app = *AppController::Instance();
  if (app.HideButtonShop()) HideShopButton();
  if (app.HideButtonHome()) {
    view.buttonHome->SetActive(false);
    view.buttonHomeWeekly->SetActive(false);
  } else {
    // Started only when Home is not hidden, as there is nothing to unlock otherwise.
    owner.StartRoutine(EnableHomeWhenLiveOpsSettles());
  }
}

// The menu lays itself out by the live-ops settings, so it must not open before they are known.
Routine HudButtons::EnableHomeWhenLiveOpsSettles() {
  view.buttonHome->SetInteractable(false);
  ApplyGrayscale(*view.buttonHome, true);
  // A timeout counts as settled too, so a player whose live-ops never load still gets Home back.
  co_await WaitUntil([] {
    const BalancyManager& liveOps = *BalancyManager::Instance();
    return liveOps.HasInitialized() || liveOps.IsTimedOut();
  });
  view.buttonHome->SetInteractable(true);
  ApplyGrayscale(*view.buttonHome, false);
}

void HudButtons::SetupLinearButtons() {
  // The classic shop button always goes here; its replacement appears unless HideShopButton was
  // called earlier.
  view.buttonShop->SetActive(false);
  view.buttonShopFtue->SetActive(!isShopHidden);
  view.buttonCityNotification->SetActive(!isCityHidden && AppController::IsCityEnabled());
}

void HudButtons::SetupHardLevelLook(Color hardLevelColor) {
  // The Home button's node must carry a Chunk, which holds the tone.
  view.buttonHome->GetNode().Get<ui::Chunk>().SetTone(ui::tone::Red);
  view.backgroundBottom->SetColor(hardLevelColor);
}

void HudButtons::SetupFTUEMode() { view.buttonHome->SetActive(false); }

void HudButtons::ApplyGrayscale(Button& button, bool apply) {
  // The first call adds the modifier and later ones reuse it, so greying and restoring act on the
  // same component.
  const auto& modifier = button.GetNode().GetOrAdd<GrayscaleModifier>();
  if (apply) {
    modifier.Apply();
  } else {
    modifier.Revoke();
  }
}

void HudButtons::HideShopButton() {
  // Hiding the buttons alone would not last: SetupLinearButtons sets the visibility of both again.
  isShopHidden = true;
  view.buttonShop->SetActive(false);
  view.buttonShopFtue->SetActive(false);
}

void HudButtons::SetShopInteractable(bool interactable) {
  // Both versions change together, so the state is right whichever one the layout shows.
  view.buttonShop->SetInteractable(interactable);
  view.buttonShopFtue->SetInteractable(interactable);
}

void HudButtons::HideButtonCityNotifications() {
  isCityHidden = true;
  view.buttonCityNotification->SetActive(false);
}

void HudButtons::SetWelcomeGiftInteractable(bool interactable) {
  view.buttonWelcomeGift->SetInteractable(interactable);
}

void HudButtons::RemovePanelNoAdsUI() {
  // The panel is optional, and a view without one has nothing to remove.
  if (!view.panelNoAdsUI) return;
  // Out of sight first, so its disappearance doesn't depend on when Destroy takes effect.
  view.panelNoAdsUI->SetActive(false);
  view.panelNoAdsUI->Destroy();
}

void HudButtons::ButtonHome_OnClick() {
  // Listeners hear of the tap before the sticker instruction, if one is showing, is forced away.
  onButtonHomeClicked.Raise();
  const auto instruction = InstructionTapStickerUI::Instance();
  if (instruction && instruction->IsVisible()) instruction->ForceHide();
}

void HudButtons::ButtonShop_OnClick() {
  // In a scene without a shop the tap does nothing.
  if (const Ref<ShopUIController> shop = ShopUIController::Instance()) shop->Show();
}

void HudButtons::ButtonAdvent_OnClick() {
  if (const Ref<AdventCalendarUI> calendar = AdventCalendarUI::Instance()) calendar->Show();
}

}  // namespace peel
