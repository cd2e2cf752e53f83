/*
 * Builds and runs the popup that sells coins on the city page. AddTo makes both rows of packs from
 * the JSON data, and OnStart shows the one that fits the flow and opens the shop whenever the city
 * signals a need for money. Show and Hide mirror each other: Show lifts the coin counter above the
 * popup and makes it ignore taps, and Hide has to undo both. The packs are set up at the start and
 * again after each move to the next city.
 */
#include "collections/city/ui/building_shop_popup_ui_controller.h"

#include "collections/city/building_controller.h"
#include "collections/city/ui/building_ui_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/base/json_reader.h"
#include "menus/main/menu_snapshots.h"
#include "shell/application/feature_flags.h"
#include "store/cards/iap_pack.h"
#include "store/currency_packs/currency_pack.h"
#include "store/packs/store_packs.h"
#include "store/shop/shop_data.h"

namespace peel {
namespace {

constexpr int SortingOrder = ui::PopupSortingOrder + 10;
constexpr float OverlayOpacity = 0.95f;
constexpr float OverlaySeconds = 0.15f;
constexpr float PopSeconds = 0.25f;
/// The window holds a row of three shop cards of their usual width, and its own margins at the
/// sides (a popup's are large), so that no card meets its edge.
constexpr float CardWidth = IAPPackCardLook{}.width;
constexpr float WindowWidth = 3 * CardWidth + 2 * ui::space::Small + 2 * ui::space::Large;

// Turns the lookup's out_of_range into a failure of the JSON entry, so that the message leads to
// the wrong title in the shop's data.
const CurrencyPackSO& ReadCurrencyPack(const JsonReader& title) {
  try {
    return StorePacks::Get().CurrencyPack(title.Text());
  } catch (const std::out_of_range&) {
    title.Fail("must name a currency pack of store/packs.json");
  }
}

}  // namespace

void BuildingShopPopupUIController::AddTo(Node& parent, const JsonReader& data) {
  using namespace ui;
  data.AllowOnly({"moneyPacks", "moneyPacksLinearFTUE", "purchaseLocation"});
  View view;
  Elements real;
  for (const ShopCardData& card : ReadCards(data["moneyPacks"])) {
    // The name is built before the card joins the list, so the numbers start at moneyPack1. Each
    // of these cards has its own purchase location, while the packs of the other row share one.
    real.push_back(IAPPackCard("moneyPack" + std::to_string(real.size() + 1), *card.pack,
                               card.location, {.isUsingKMB = true})
                       .Into(view.moneyPacks));
  }
  Elements soft;
  const std::string location = data["purchaseLocation"].Text();
  for (const JsonReader& title : data["moneyPacksLinearFTUE"].Items()) {
    soft.push_back(
        CurrencyPackCard("currencyPack" + title.Text(), ReadCurrencyPack(title), location)
            .Into(view.moneyPacksLinearFTUE));
  }
  view.popup = Popup(parent, "BuildingShopPopup",
                     {.title = "More Coins",
                      .tone = tone::Gold,
                      .closeButton = true,
                      .width = WindowWidth,
                      .sortingOrder = SortingOrder},
                     Column{Body("Coins build your city faster!"),
                            Row(std::move(real))
                                .Gap(space::Small)
                                .Name("rectMoneyPackDefault")
                                .Into(view.rectMoneyPackDefault),
                            Row(std::move(soft))
                                .Gap(space::Small)
                                .Name("rectFTUEMoneyPackLinear")
                                .Hidden()
                                .Into(view.rectFTUEMoneyPackLinear)}
                         .Gap(space::Medium));
  // The controller lives on the popup's own node, and the view with both rows is complete by now.
  view.popup->GetNode().Add<BuildingShopPopupUIController>(view);
}

void BuildingShopPopupUIController::OnStart() {
  // With the city switched off nothing is connected, so the city's signal does not open the shop
  // and the packs are not set up.
  if (!FeatureFlags::IsCityEnabled()) return;
  const bool isLinear = MenuSnapshots::IsLinearFTUEEnabledOnStart();
  view.rectMoneyPackDefault->SetActive(!isLinear);
  view.rectFTUEMoneyPackLinear->SetActive(isLinear);
  view.popup->buttonClose->onClick.Connect(this, [this] { Hide(); });
  RefreshMoneyPacks();
  if (const auto city = BuildingController::Instance()) {
    // Connected only if the city's controller exists by now; otherwise the shop opens only through
    // a direct call to Show.
    city->OnNeedMoney.Connect(this, [this] { Show(); });
    city->OnMovedToNextCity.Connect(this, &BuildingShopPopupUIController::RefreshMoneyPacks);
  }
}

// Sets up both rows, although only one is visible, so it need not know which flow is running.
void BuildingShopPopupUIController::RefreshMoneyPacks() {
  for (const Ref<IAPPack>& pack : view.moneyPacks) pack->SetPack();
  for (const Ref<CurrencyPack>& pack : view.moneyPacksLinearFTUE) pack->SetPack(true);
}

void BuildingShopPopupUIController::PlayShines(bool play) {
  for (const Ref<IAPPack>& pack : view.moneyPacks) {
    play ? pack->PlayShineEffect() : pack->StopShineEffect();
  }
  for (const Ref<CurrencyPack>& pack : view.moneyPacksLinearFTUE) {
    play ? pack->PlayShineEffect() : pack->StopShineEffect();
  }
}

void BuildingShopPopupUIController::Show() {
  if (isShowing) return;
  isShowing = true;
  if (const auto city = BuildingUIController::Instance()) {
    // Five above the shop's own order, so the player still sees the coins over the overlay while
    // buying.
    city->SetSortOrderBuildingPanelCurrencyCanvas(SortingOrder + 5);
  }
  MoneyCurrencyUIController::SetInteractable(false);
  ui::PopupFrame& popup = *view.popup;
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(*popup.overlay, OverlayOpacity, OverlaySeconds);
  // The close button stays away until the window has popped up, so the shop cannot be closed by it
  // halfway through opening. Its own pop starts when the window's ends.
  popup.buttonClose->SetActive(false);
  popup.buttonClose->SetInteractable(false);
  TweenShortcuts::ScaleIn(popup.window, PopSeconds)
      .OnStart([this] {
        OnShopOpened.Raise();
        PlayShines(true);
      })
      .OnComplete([this] {
        view.popup->buttonClose->SetInteractable(true);
        TweenShortcuts::ScaleIn(view.popup->buttonClose->GetNode(), PopSeconds);
      })
      .Owner(*this);
}

// The flag falls at once, so a second call during the animation does nothing and its callback is
// not run. The close button is disabled at once for the same reason.
void BuildingShopPopupUIController::Hide(Callback<> onComplete) {
  if (!isShowing) return;
  isShowing = false;
  MoneyCurrencyUIController::SetInteractable(true);
  ui::PopupFrame& popup = *view.popup;
  popup.buttonClose->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(popup.buttonClose->GetNode(), PopSeconds);
  TweenShortcuts::ScaleOutDeactivate(popup.window, PopSeconds)
      .OnComplete([this] { PlayShines(false); })
      .Owner(*this);
  // The callbacks hang on the overlay's fade, which takes 0.15 seconds against 0.25 for the
  // window, so they run before the shines stop. The caller's callback comes first, then the
  // signal, and the coin counter drops back last, so both still find it lifted.
  TweenShortcuts::FadeOutDeactivate(*popup.overlay, OverlaySeconds)
      .OnComplete([this, onComplete] {
        onComplete();
        OnShopClosed.Raise();
        if (const auto city = BuildingUIController::Instance()) {
          city->ResetSortOrderBuildingPanelCurrencyCanvas();
        }
      })
      .Owner(*this);
}

}  // namespace peel
