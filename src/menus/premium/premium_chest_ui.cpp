/*
 * Builds the tile that sells a chest for keys and carries a tap on it through to the prizes. A tap
 * only opens the question; the balance is checked once the player has confirmed, so the question
 * also comes up for someone who can't pay. From there too few keys lead to the key offer, and
 * enough keys to a grant that takes the price, gives the prizes and then opens the chest. One
 * price, handed to AddTo, is shown on the tile, asked in the question and charged.
 */
#include "menus/premium/premium_chest_ui.h"

#include <fmt/core.h>

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/kit/parts/scale_to_fit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/keys/keypacks_offer_popup_ui.h"
#include "menus/books/book_view.h"
#include "menus/books/cards/card_parts.h"
#include "menus/premium/premium_chest_confirmation_ui_controller.h"
#include "menus/premium/premium_chest_popup_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr const char* ChestTitle = "Premium Chest";
constexpr float ChestSize = 420;

}  // namespace

Node& PremiumChestUI::AddTo(Node& list, int chestPrice) {
  const Element picture = Picture(ArtSprite("chest/closed"), Vec2(ChestSize))
                              .Add<ImageShineEffect>(ShineOptions{.playOnAwake = true});
  const Element price =
      card_parts::Plate("keyAmountText", fmt::format("{} <sprite=0/>", chestPrice), tone::Green);
  // The title sits at the foot, like the books' captions beside it, so the floating no-ads
  // badge over the list's top-right corner never covers it.
  const Element card =
      Card(
          {Stack{Symbol("glow", BookCardSize.x, palette::Gold).CenteredAt(anchor::Center), picture},
           price, Line(ChestTitle, style::Body.On(tone::Plum))},
          tone::Plum)
          .Gap(space::Tiny)
          .Padding(space::Small);
  return Tappable("chestButton", Fitted(BookCardSize, card).Fill())
      .Add<PremiumChestUI>(chestPrice)
      .Build(list);
}

void PremiumChestUI::OnWake() {
  // The button is looked up on the component's own node, so the component has to be added to a
  // tappable element, as AddTo does.
  GetNode().Get<Button>().onClick.Connect(this, &PremiumChestUI::ShowConfirmation);
}

// A balance equal to the price is enough: at a price of 80, 80 keys pass and 79 don't.
bool PremiumChestUI::IsInsufficientKeys() const { return UserData::Keys() < chestPrice; }

void PremiumChestUI::ShowConfirmation() {
  PremiumChestConfirmationUIController::Instance()->Show(
      ChestTitle, {fmt::format("{} <size=93%><sprite=0/>", chestPrice),
                   {this, &PremiumChestUI::TryPurchasePremiumChest}});
}

void PremiumChestUI::TryPurchasePremiumChest() const {
  if (IsInsufficientKeys()) {
    PremiumChestConfirmationUIController::Instance()->HideOverlay();
    // The offer is told the shortfall, not the price: at a price of 80 with 50 keys it gets 30.
    // The check above keeps it at 1 or more.
    KeypacksOfferPopupUI::Instance()->Show(chestPrice - UserData::Keys());
    return;
  }
  // The keys and the prizes are saved together before the chest opens.
  Grant("the premium chest")
      .Take(Currency::Keys, chestPrice)
      .Give([] { PremiumChestPopupUIController::Instance()->GivePrizes(); })
      .Then([] {
        PremiumChestPopupUIController::Instance()->Show();
        PremiumChestConfirmationUIController::Instance()->HideImmediately();
      })
      .Commit();
}

}  // namespace peel
