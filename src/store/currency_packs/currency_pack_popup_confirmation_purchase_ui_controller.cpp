/*
 * Asks the player to confirm a pack, then either spends its price or leads them to the shop
 * section for the currency they lack. AddTo builds the popup and gives its parts to the component,
 * Show binds them to one pack and opens it, and TryPurchase settles the tap. isShowing guards
 * Show, Hide and TryPurchase, and it drops as soon as closing starts, not when the popup has gone.
 * Both stored callbacks are emptied as they run, so neither can run twice for the same request.
 */
#include "store/currency_packs/currency_pack_popup_confirmation_purchase_ui_controller.h"

#include <fmt/core.h>

#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "economy/gem_icon.h"
#include "menus/main/main_menu_ui_controller.h"
#include "store/cards/iap_pack_item.h"
#include "store/currency_packs/currency_pack_rewards.h"
#include "store/daily_offer/daily_offer_shop_controller.h"
#include "store/packs/currency_pack_so.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

using namespace ui;

namespace {

constexpr Vec2 ItemRectSize{480, 420};
constexpr Vec2 ItemIconSize{340};
// A pack's rewards past the third get no row here.
constexpr int RewardRows = 3;
constexpr float ShadowHeight = 44;
constexpr Color ShadowColor{0.23f, 0.2f, 0.33f, 0.22f};
constexpr Color DailyShadowColor{0.86f, 0.58f, 0.08f, 0.35f};

}  // namespace

void CurrencyPackPopupConfirmationPurchaseUIController::AddTo(Node& root) {
  View view;
  const TextStyle onGreen = style::Title.On(tone::Green);
  // The sparkle and the shadow start hidden, as Bind switches them on for the packs that ask for
  // them.
  const Element item =
      Stack{Rays(560), Twinkles(ItemRectSize, 44).Name("sparkle").Hidden().Into(view.sparkle),
            Shape(ShadowColor, radius::Pill)
                .Name("iconShadow")
                .Size(ItemIconSize.x, ShadowHeight)
                .CenteredAt(anchor::Bottom, {0, 40})
                .Hidden()
                .Into(view.iconShadow),
            Picture(nullptr, ItemIconSize).Name("itemIcon").Into(view.itemIcon)}
          .Size(ItemRectSize)
          .Name("itemRect")
          .Into(view.itemRect);
  const Element dailyBoard =
      Pill(
          {Line("", style::Heading.On(tone::Gold)).Name("textDailyTitle").Into(view.textDailyTitle),
           Line("", style::Body.On(tone::Gold)).Name("textDailyCount").Into(view.textDailyCount)},
          palette::Gold)
          .Name("dailyBoard")
          .Hidden()
          .Into(view.dailyBoard);
  // Both currency icons are built into the price; Bind leaves one of them active.
  const Element price = Row{Icon("key", IconSize::Medium).Name("iconGem").Into(view.iconGem),
                            Icon("coin", IconSize::Medium).Name("iconMoney").Into(view.iconMoney),
                            Line("", onGreen).Name("priceText").Into(view.priceText)}
                            .Gap(space::Tiny);
  view.popup = Popup(
      root, "CurrencyPackConfirmationPopup", {.closeButton = true, .sortingOrder = SortingOrder},
      Column{Panel({Line("", style::Title).Name("textTitle").Into(view.textTitle)}, palette::White)
                 .Name("whiteBoard")
                 .Stretch()
                 .Into(view.whiteBoard),
             dailyBoard, item,
             Row(Repeat(RewardRows, [&view](int) { return PackItem().Into(view.rewardRows); }))
                 .Gap(space::Medium),
             ButtonWith("buttonPurchase", tone::Green, ButtonSize::Large, price)
                 .Add<ImageShineEffect>()
                 .Into(view.buttonPurchase)
                 .Into(view.shine)}
          .Gap(space::Medium));
  // Comes after Popup because the Into calls above fill this local view, and the component keeps
  // its own copy of it.
  view.popup->GetNode().Add<CurrencyPackPopupConfirmationPurchaseUIController>(view);
}

void CurrencyPackPopupConfirmationPurchaseUIController::OnWake() {
  view.popup->buttonClose->onClick.Connect(
      this, &CurrencyPackPopupConfirmationPurchaseUIController::Hide);
  view.buttonPurchase->onClick.Connect(
      this, &CurrencyPackPopupConfirmationPurchaseUIController::TryPurchase);
}

void CurrencyPackPopupConfirmationPurchaseUIController::Show(const CurrencyPackSO& shown,
                                                             Callback<> onComplete) {
  // Must stay ahead of the assignments below: a second Show would otherwise swap the pack and the
  // callback under a popup the player is already reading.
  if (std::exchange(isShowing, true)) return;
  // Kept as a pointer and read again by TryPurchase, so the pack has to outlive the time it is on
  // show.
  pack = &shown;
  onPurchaseComplete = std::move(onComplete);
  Bind(shown);
  // TryPurchase switches the button off, and the same button serves the next pack.
  view.buttonPurchase->SetInteractable(true);
  view.shine->Play();
  view.popup->Show();
}

void CurrencyPackPopupConfirmationPurchaseUIController::Bind(const CurrencyPackSO& shown) {
  view.priceText->SetText(std::to_string(shown.price));
  view.whiteBoard->SetActive(!shown.isDailyOffer);
  view.dailyBoard->SetActive(shown.isDailyOffer);
  view.textTitle->SetText(shown.displayTitle);
  if (shown.isDailyOffer) {
    view.textDailyTitle->SetText(shown.displayTitle);
    view.textDailyCount->SetText(fmt::format("({}/{})",
                                             DailyOfferShopController::PurchasedTodayCount(),
                                             DailyOfferShopController::MaxPurchasePerDay));
  }
  view.sparkle->SetActive(shown.isSparkling);

  // Runs for card packs too, so a pack shown here needs a rewardBundle even when none of its rows
  // will be visible.
  const RewardList rewards = PaidRewards(shown);
  for (size_t i = 0; i < view.rewardRows.size(); ++i) {
    // With two rewards, rows 0 and 1 show and row 2 hides. A null entry hides its own row, and a
    // card pack hides them all. The size is tested before the index is used.
    const bool shows = !shown.HasGachaReward() && i < rewards.size() && rewards[i];
    view.rewardRows[i]->SetActive(shows);
    if (!shows) continue;
    const RewardSO& reward = *rewards[i];
    ShowOnRow(*view.rewardRows[i], reward, reward.IconRewardPopUp(), reward.IconRewardPopUpSize(),
              /*nativeSize=*/true);
  }

  view.itemIcon->SetSprite(shown.IconItemConfirmation());
  view.itemIcon->SetPreserveAspect(true);
  view.itemIcon->GetNode().SetScale(shown.iconItemConfirmationScale);
  view.iconShadow->SetActive(shown.useShadowConfirmation);
  view.iconShadow->SetColor(shown.isDailyOffer ? DailyShadowColor : ShadowColor);
  // The shadow is a little wider than the item and keeps its height: at an item scale of 1 it is
  // 340 * 1.2 = 408 wide and still 44 high.
  view.iconShadow->GetNode().SetScale({shown.iconItemConfirmationScale.x + 0.2f, 1});

  const bool isKeys = shown.currencyType == CurrencyType::Key;
  view.iconGem->SetActive(isKeys);
  view.iconMoney->SetActive(!isKeys);
  if (isKeys) {
    // Chosen on each bind, since the state it depends on can differ from one showing to the next.
    view.iconGem->Get<Image>().SetSprite(UserData::IsLinearFtueEnabled() ? GemIcon()
                                                                         : IconSprite("key"));
  }
}

void CurrencyPackPopupConfirmationPurchaseUIController::Hide() {
  if (!std::exchange(isShowing, false)) return;
  view.popup->Hide({this, [this] {
                      view.shine->Stop();
                      // Emptied before it is called, so a trip to the shop left by one closing is
                      // not repeated by the next.
                      std::exchange(onHideComplete, {})();
                    }});
}

void CurrencyPackPopupConfirmationPurchaseUIController::TryPurchase() {
  // A second tap while it closes must not spend the price again.
  if (!isShowing) return;
  view.buttonPurchase->SetInteractable(false);
  const CurrencyPackSO& shown = *pack;
  const bool isKeys = shown.currencyType == CurrencyType::Key;
  // A balance equal to the price is enough: 100 keys buy a pack that costs 100.
  const bool canPay = isKeys ? UserData::Keys() >= shown.price : UserData::Money() >= shown.price;
  if (canPay) {
    // The grant below moves onPurchaseComplete out before calling it, so one Show pays out once at
    // most.
    Hide();
    // The pack's goods join this grant, so the price and the goods are saved together.
    Grant("the shop's " + shown.title)
        .Take(isKeys ? Currency::Keys : Currency::Money, shown.price)
        .Give([this] { std::exchange(onPurchaseComplete, {})(); })
        .Commit();
    return;
  }
  // Holds isKeys by value because it runs after TryPurchase has returned. The tooltip comes before
  // the shop lookup, so the player gets the message even where there is no shop to scroll.
  const auto toShop = [isKeys] {
    UITooltip::Instance()->Show(isKeys ? TooltipWordsGem : TooltipWordsMoney);
    const auto shop = ShopUIController::Instance();
    if (!shop) return;
    isKeys ? shop->ScrollToKeypacksSection() : shop->ScrollToMoneypacksSection();
  };
  onHideComplete = {this, [this, toShop] {
                      // The city's money shop makes way for the menu's Shop page.
                      const auto cityShop = BuildingShopPopupUIController::Instance();
                      // With no city shop open, nothing has to close first and the scroll happens
                      // right away.
                      if (!cityShop || !cityShop->IsShowing()) return toShop();
                      cityShop->Hide({this, [toShop] {
                                        if (const auto menu = MainMenuUIController::Instance()) {
                                          // The menu turns to its Shop page before toShop scrolls
                                          // it. Without a menu this step is skipped and toShop
                                          // still runs.
                                          menu->SelectShop();
                                        }
                                        toShop();
                                      }});
                    }};
  // Comes last because the end of this closing is what runs the callback stored above.
  // onPurchaseComplete is left uncalled, and the next Show replaces it.
  Hide();
}

}  // namespace peel
