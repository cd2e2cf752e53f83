/*
 * Offers a single store pack when the player lacks keys. The constructor reads three families of
 * packs from JSON, and Show picks the family, then the pack in it, and fills the popup from that
 * pack. A purchase and the close button both end in HideImmediately, which also returns the
 * overlay to a confirmation popup that is still showing. The isShowing flag guards against a
 * second Show in between.
 */
#include "economy/keys/keypacks_offer_popup_ui.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/util/letter_case.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/reward_so.h"
#include "engine/base/json_reader.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/premium/premium_chest_confirmation_ui_controller.h"
#include "store/cards/iap_pack_offer.h"
#include "store/live_ops/balancy_manager.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

/// Above the confirmations that open it.
constexpr int SortingOrder = 300;

// Show searches from the front and falls back on the last entry, so the order from small to large
// matters. The pointers refer to packs that StorePacks holds.
std::array<const IAPPackSO*, 3> ReadFamily(const JsonReader& ids) {
  const auto pack = [&ids](const char* size) { return &StorePacks::Get().Pack(ids[size].Text()); };
  return {pack("small"), pack("medium"), pack("large")};
}

// Relies on the keys being the first reward in the pack's bundle; a bonus placed before them would
// be taken for the amount and the icon.
const RewardSO& KeysOf(const IAPPackSO& pack) { return *pack.RewardBundle()->rewards.at(0); }

// False when no offer group is current, or when the current one has no group or is not a
// collection event.
bool IsDadEduvodiRunning() {
  const auto& current = BalancyManager::Instance()->OfferGroupService().CurrentOfferGroupInfo();
  return current && current->group && current->group->AsCollectionEvent();
}

// Serves any confirmation class that has Instance, IsShowing and ShowOverlay. Returns true only if
// that popup exists, is showing and has been told to show its overlay.
template <class Confirmation>
bool TryGiveOverlayBack() {
  const Ref<Confirmation> popup = Confirmation::Instance();
  if (!popup || !popup->IsShowing()) return false;
  popup->ShowOverlay();
  return true;
}

}  // namespace

void KeypacksOfferPopupUI::AddTo(Node& parent) {
  using namespace ui;
  View view;
  IAPPackOffer::View card;
  // Needed only to connect the click below. The view has no use for it, as the offer component
  // gets the same button through its card.
  Ref<Button> buttonBuy;
  const Element goods = Panel({
      Stack{Rays(560),
            Picture(nullptr, Vec2(IconSize::Hero)).Name("bundleIcon").Into(view.bundleIcon)},
      Row{Picture(nullptr, Vec2(IconSize::Medium)).Into(view.keyIcon),
          Line("", style::Title).Name("keyQuantityText").Into(view.keyQuantityText)},
  });
  view.popup =
      Popup(parent, "KeypacksOfferPopup",
            {.title = "Need more?", .closeButton = true, .sortingOrder = SortingOrder},
            Column{Body("").Name("descriptionText").Into(view.descriptionText), goods.Stretch(),
                   PriceButton("buttonBuyPack", "")
                       .Size(ButtonSize::Large)
                       .Add<ImageShineEffect>()
                       .Into(buttonBuy)
                       .Into(card.buyButton)
                       .Into(card.priceText)
                       .Into(card.shine)}
                .Gap(space::Medium));
  // The card's references are filled while the popup is built, so the offer component has to come
  // after it.
  view.iapPackOffer = view.popup->window->Add<IAPPackOffer>(card);
  buttonBuy->onClick.Connect(view.iapPackOffer.Get(), &IAPPackOffer::BuyPack);
  view.popup->GetNode().Add<KeypacksOfferPopupUI>(view);
}

KeypacksOfferPopupUI::KeypacksOfferPopupUI(View view) : view(view) {
  // Each of the three entries names its packs under "small", "medium" and "large".
  const JsonReader data = JsonReader::LoadContent("economy/key_offers.json");
  keyBundles = ReadFamily(data["keys"]);
  dadEduvodiBundles = ReadFamily(data["dadEduvodi"]);
  gemBundles = ReadFamily(data["gems"]);
}

void KeypacksOfferPopupUI::OnWake() {
  view.iapPackOffer->onPurchased.Connect(this, &KeypacksOfferPopupUI::HideImmediately);
  view.popup->buttonClose->onClick.Connect(this, &KeypacksOfferPopupUI::HideImmediately);
}

void KeypacksOfferPopupUI::Show(int64_t price) {
  // Sets the flag and tests its old value in one step, so a call while the popup is open leaves
  // the offered pack unchanged.
  if (std::exchange(isShowing, true)) return;
  const bool isLinear = KeyCurrencyUIController::IsLinearFtueEnabled();
  // The linear flow is tested first, so it gets the gem packs even while the event runs.
  const Family& family = isLinear                ? gemBundles
                         : IsDadEduvodiRunning() ? dadEduvodiBundles
                                                 : keyBundles;
  // With packs of 50, 120 and 300 keys, a price of 100 finds the 120 pack. For a price of 900 the
  // search ends without a match at the last element, which is itself a valid pack because the
  // range stops one short of the end.
  const auto covers = [price](const IAPPackSO* pack) { return KeysOf(*pack).Amount() >= price; };
  view.iapPackOffer->SetPurchaseLocation(isLinear ? GemPurchaseLocation : KeyPurchaseLocation);
  // The largest is offered even when it falls short.
  view.iapPackOffer->SetPack(*std::find_if(family.begin(), family.end() - 1, covers));
  view.iapPackOffer->PlayShineEffect();
  // Reads the pack back from the offer component, so it must follow SetPack.
  UpdatePopupUI();

  view.popup->overlay->SetActive(true);
  // The close button appears only once the window has scaled in, as the second step of the
  // sequence.
  view.popup->buttonClose->SetActive(false);
  TweenSequences::Initialize(sequence, this)
      .Append(TweenShortcuts::ScaleIn(view.popup->window, ui::PopInSeconds))
      .Append(TweenShortcuts::ScaleIn(view.popup->buttonClose, ui::PopInSeconds));
}

void KeypacksOfferPopupUI::UpdatePopupUI() {
  const IAPPackSO& pack = *view.iapPackOffer->Pack();
  view.descriptionText->SetText("Do you want to purchase " + ToLower(pack.name) + " gem pack?");
  view.keyQuantityText->SetText(std::to_string(KeysOf(pack).Amount()));
  view.keyIcon->SetSprite(KeysOf(pack).IconRewardItem());
  view.bundleIcon->SetSprite(pack.IconItem());
}

void KeypacksOfferPopupUI::HideImmediately() {
  isShowing = false;
  // An opening still under way would otherwise go on animating the window and the close button
  // after they are hidden.
  sequence.Kill();
  view.popup->window->SetActive(false);
  view.popup->overlay->SetActive(false);
  view.iapPackOffer->StopShineEffect();
  // The chest confirmation is asked only if the first one did not take the overlay, so at most one
  // of them shows it.
  if (!TryGiveOverlayBack<PremiumConfirmationUIController>()) {
    TryGiveOverlayBack<PremiumChestConfirmationUIController>();
  }
}

}  // namespace peel
