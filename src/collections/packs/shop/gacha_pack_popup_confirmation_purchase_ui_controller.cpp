/*
 * Builds and runs the popup that confirms buying a card pack. AddTo creates the tree and puts the
 * controller on the popup's node, Show fills it in for one pack, and TryPurchase either buys that
 * pack or sends the player to the shop's key packs. The isShowing flag guards the whole cycle: it
 * falls as soon as hiding starts, not when the animation ends. Work that has to wait for the end
 * goes through onHideComplete.
 */
#include "collections/packs/shop/gacha_pack_popup_confirmation_purchase_ui_controller.h"

#include <fmt/core.h>

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_pack_so.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "economy/gem_icon.h"
#include "engine/assets/assets.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 TopSize{300, 105};
constexpr Vec2 BottomSize{300, 340};

}  // namespace

void GachaPackPopupConfirmationPurchaseUIController::AddTo(Node& root) {
  View view;
  const TextStyle onGreen = style::Title.On(tone::Green);
  const Element pack =
      Stack{Rays(620),
            Twinkles({500, 500}, 50).Name("particleSparkle").Hidden().Into(view.particleSparkle),
            Column{Picture(nullptr, TopSize).Into(view.iconCardTop),
                   Picture(nullptr, BottomSize).Into(view.iconCardBottom)}
                .Gap(0)}
          .Size(TopSize.x, TopSize.y + BottomSize.y);
  const Element price =
      Row{Icon("key", IconSize::Medium).Name("goIconCurrency").Into(view.goIconCurrency),
          Line("", onGreen).Name("textPrice").Into(view.textPrice)}
          .Gap(space::Tiny)
          .Name("rectPriceDetails");
  // The references in view are filled as the tree is built, so the controller can take its copy
  // only afterwards. The blank title is replaced by Show.
  view.popup =
      Popup(root, "GachaPackConfirmationPopup",
            {.title = " ", .tone = tone::Plum, .closeButton = true, .sortingOrder = SortingOrder},
            Column{pack,
                   Pill({Body("").Name("textRewardItemsAmount").Into(view.textRewardItemsAmount)},
                        palette::Tray),
                   ButtonWith("buttonPurchase", tone::Green, ButtonSize::Large, price)
                       .Add<ImageShineEffect>()
                       .Into(view.buttonPurchase)
                       .Into(view.imageShineEffect)}
                .Gap(space::Medium));
  view.popup->GetNode().Add<GachaPackPopupConfirmationPurchaseUIController>(view);
}

void GachaPackPopupConfirmationPurchaseUIController::OnWake() {
  view.popup->buttonClose->onClick.Connect(this,
                                           &GachaPackPopupConfirmationPurchaseUIController::Hide);
  view.buttonPurchase->onClick.Connect(
      this, &GachaPackPopupConfirmationPurchaseUIController::TryPurchase);
}

void GachaPackPopupConfirmationPurchaseUIController::Show(GachaPack& gachaPack) {
  // A second call while the popup is open leaves the first pack in place, so the pack shown is the
  // one that is paid for.
  if (std::exchange(isShowing, true)) return;
  openedGachaPack = &gachaPack;
  const GachaPackSO& look = GachaPackSO::Of(gachaPack);
  view.popup->title->SetText(look.title);
  view.textRewardItemsAmount->SetText(
      fmt::format("{} - {} {}", gachaPack.minItemAmount, gachaPack.maxItemAmount, ItemsWord));
  const int price = gachaPack.keysPrice;
  view.textPrice->SetText(price == 0 ? "FREE" : std::to_string(price));
  view.goIconCurrency->SetActive(price != 0);
  if (GachaCollectionsController::IsLinearFtueEnabled()) view.goIconCurrency->SetSprite(GemIcon());
  view.iconCardTop->SetSprite(Assets::Get().LoadSprite(look.iconPackTop));
  view.iconCardBottom->SetSprite(Assets::Get().LoadSprite(look.iconPackBottom));
  view.particleSparkle->SetActive(look.isSparkling);
  view.imageShineEffect->Play();
  view.popup->Show();
}

void GachaPackPopupConfirmationPurchaseUIController::Hide() {
  if (!std::exchange(isShowing, false)) return;
  view.popup->Hide({this, [this] {
                      view.imageShineEffect->Stop();
                      // Taken out before it is called, so that it runs for this closing only.
                      // OnClose follows it, once any tooltip or scrolling has been started.
                      std::exchange(onHideComplete, {})();
                      OnClose.Raise();
                    }});
}

void GachaPackPopupConfirmationPurchaseUIController::TryPurchase() {
  // A tap that lands while it closes would pay a second time.
  if (!isShowing) return;
  // Raised for the attempt, before the balance is checked. OnPurchased is the one that reports
  // success.
  OnPurchase.Raise();
  // With a price of 10, a player with 9 keys is turned away and one with 10 goes on. A free pack
  // passes at a balance of 0.
  if (UserData::Keys() < openedGachaPack->keysPrice) {
    // Set before Hide, whose completion uses it up. The tooltip and the scrolling wait until the
    // popup no longer covers the shop.
    onHideComplete = {this, [] {
                        UITooltip::Instance()->Show(TooltipWords);
                        if (const auto shop = ShopUIController::Instance()) {
                          shop->ScrollToKeypacksSection();
                        }
                      }};
    Hide();
    return;
  }
  Hide();
  // What a listener marks of the purchase (an onboarding step's flag) joins the keys and the cards
  // in their save.
  Grant("the shop's card pack")
      .Give([this] {
        // Listeners hear of the purchase only if it went through, and still inside the grant. The
        // pack pointer is not cleared by Hide, so it can be read here.
        if (GachaCollectionsController::Instance()->TryBuyPack(*openedGachaPack)) {
          OnPurchased.Raise();
        }
      })
      .Commit();
}

void GachaPackPopupConfirmationPurchaseUIController::HideButtonClose() {
  // Show does not bring the button back, so it stays hidden over later openings until
  // ShowButtonClose is called.
  view.popup->buttonClose->SetActive(false);
}

void GachaPackPopupConfirmationPurchaseUIController::ShowButtonClose() {
  view.popup->buttonClose->SetActive(true);
}

}  // namespace peel
