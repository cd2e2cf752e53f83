/*
 * Sells locked books for keys, money, rewarded videos or a store product. PaidBookUI holds the
 * shared price plate, the question popup and Buy, which joins payment and unlock in one Grant; the
 * two card classes add their own lock rule, price text and Unlock. Keys and money go from the tap
 * through the popup to Buy. Store purchases return later through onNonConsumablePurchased, and
 * videos are counted one by one until they reach the required number. In each case the card is
 * refreshed only after the commit.
 */
#include "menus/books/cards/premium_cards.h"

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "core/widgets/progress_bar_ui.h"
#include "economy/gem_icon.h"
#include "economy/keys/keypacks_offer_popup_ui.h"
#include "menus/books/cards/card_parts.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "platform/orvo_analytics.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/app_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr const char* PremiumLevel = "premium_level";
constexpr const char* LoadingPrice = "Loading...";

PremiumConfirmationUIController& Confirmation() {
  return *PremiumConfirmationUIController::Instance();
}

}  // namespace

void PaidBookUI::Assemble() {
  BookUI::Assemble();
  card_parts::Plate("imageButtonPurchase", "COMING SOON",
                    IsComingSoon() ? ui::tone::Plum : ui::tone::Green,
                    ui::Icon("coin", ui::IconSize::Small).Hidden())
      .Into(imageButtonPurchase)
      .Into(keyAmountText)
      .Build(*view.footer);
}

bool PaidBookUI::AreNewPricesOn() {
  return PermanentNoAdsController::IsOn() && AppController::IsPremiumEnabled();
}

// Only with both switches of AreNewPricesOn does the sticker count set the price; otherwise the
// book's own keyUnlockPrice applies.
int PaidBookUI::Price() const {
  return AreNewPricesOn() ? KeyPriceBySize(Metadata().stickerCount) : Metadata().keyUnlockPrice;
}

std::string PaidBookUI::StoreId() const {
  // Level 7 asks for the product id of "premium.7". The request for the price, the purchase and
  // the receipt check all use this id, so they have to agree on it.
  return ProductIdOf(fmt::format("premium.{}", LevelNumber()));
}

// Writes the unlock into the save for a book that was already played or whose receipt the store
// holds. DecideIsLocked calls it before reading the unlock, so such a book is not offered for sale
// again.
void PaidBookUI::KeepEarnedUnlock() const {
  if (UserData::IsPremiumLevelUnlocked(LevelNumber())) return;
  if (HasPlayedBook(LevelMode::Premium, LevelNumber()) ||
      IAPManager::Instance()->IsProductHasReceipt(StoreId())) {
    UserData::UnlockPremiumLevel(LevelNumber());
  }
}

void PaidBookUI::AskToUnlock(std::string priceLabel, Callback<> onPurchase, bool isViaMoney) const {
  Confirmation().Show(Metadata().title, "Do you want to unlock this level?",
                      {std::move(priceLabel), std::move(onPurchase)}, isViaMoney);
}

void PaidBookUI::PurchaseUsingKeys(std::string_view itemType) {
  // Read once, so that the amount checked and the amount charged are the same.
  const int price = Price();
  if (UserData::Keys() < price) {
    Confirmation().HideOverlay();
    // The offer is told only what is missing: a price of 30 with 12 keys in hand gives 18. Nothing
    // has been taken at this point.
    KeypacksOfferPopupUI::Instance()->Show(price - UserData::Keys());
    return;
  }
  Buy(Currency::Keys, price, itemType);
}

// The price, the unlock and its flag reach the disk in one save; the popup closes, the book is
// fetched and analytics hear of it only after that.
void PaidBookUI::Buy(Currency currency, int price, std::string_view itemType) {
  const bool isMoney = currency == Currency::Money;
  Grant(fmt::format("the book {}", Metadata().title))
      .Unless(!isLocked)
      .Take(currency, price)
      .Give([this] { Unlock(); })
      .Then([title = Metadata().title, type = std::string(itemType), isMoney] {
        if (const auto confirmation = PremiumConfirmationUIController::Instance()) {
          confirmation->Hide();
        }
        ReportPurchase(isMoney ? UserData::GetAccumulatedConsumedMoney()
                               : UserData::GetAccumulatedConsumedKeys(),
                       title, type);
      })
      .Commit();
}

void PaidBookUI::ReportPurchase(AnalyticsProduct spent, const std::string& title,
                                std::string_view itemType) {
  EconomyReport report;
  report.purchaseName = PremiumLevel;
  report.spentProducts = std::move(spent);
  report.receivedProducts.items = {{title, std::string(itemType), 1}};
  OrvoAnalytics::EconomyEvent(report);
}

// ---- The home page's card

void BookUIPremium::Assemble() {
  PaidBookUI::Assemble();
  // A book that is still to come connects to no purchase signals, so they cannot reinitialise or
  // unlock it.
  if (IsComingSoon()) return;
  AddTag("PREMIUM", ui::palette::Plum);
  AppController& app = *AppController::Instance();
  app.onSubscriptionPurchased.Connect(this, [this](const IAPPackSO&) { ForceReinitialize(); });
  app.onNonConsumablePurchased.Connect(
      this, [this](const IAPPackSO*, const std::string& productId) { UnlockLevelIAP(productId); });
}

// Tells two unlocks apart: a bought or earned one, which lasts, and a lent one, which is rewritten
// from the current membership while subscriptions are enabled. The lasting one wins. In the linear
// menu a loan or enough progress opens the book. Elsewhere a loan counts only while subscriptions
// are enabled, so turning them off locks a book that was merely lent.
bool BookUIPremium::DecideIsLocked() {
  const int level = LevelNumber();
  KeepEarnedUnlock();
  const bool sellsMemberships = AppController::IsSubscriptionEnabled();
  if (sellsMemberships) {
    UserData::UnlockPremiumLevel_Subs(level, MembershipController::HasSilverOrGold());
  }
  if (UserData::IsPremiumLevelUnlocked(level)) return false;
  const bool isLent = UserData::IsPremiumLevelUnlocked_Subs(level);
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) {
    return !isLent && IsLockedByLinearProgression(LevelMode::Premium, level);
  }
  return !(sellsMemberships && isLent);
}

// Shows a price in keys at once. A store price is shown from storePrice if it has already arrived;
// otherwise the loading text stands in while the routine asks for it.
void BookUIPremium::UpdateUI() {
  BookUI::UpdateUI();
  if (IsComingSoon() || !isLocked) return;
  const bool isLinear = MenuSnapshots::IsLinearFTUEEnabledOnStart();
  const bool isSoldInStore = IsSoldInStore();
  imageButtonPurchase->SetActive(!isLinear);
  view.imageLock->SetSprite(ui::IconSprite(isSoldInStore && !isLinear ? "crown" : "locked"));
  if (!isSoldInStore) return SetPriceText(fmt::format("{} <sprite=0/>", Price()));
  if (!storePrice.empty()) return SetPriceText(storePrice);
  // Set even on an inactive card, because OnEnable recognises an unfinished request by this text.
  SetPriceText(LoadingPrice);
  if (IsActiveInHierarchy()) RestartRoutine(priceRoutine, UpdateIAPPrice());
}

bool BookUIPremium::IsSoldInStore() const { return AppController::IsSubscriptionEnabled(); }

// A card sold in the store has to know its price first, since the question popup shows that price
// on its button.
bool BookUIPremium::AnswersWhileLocked() const {
  return PaidBookUI::AnswersWhileLocked() && (!IsSoldInStore() || !storePrice.empty());
}

// Routines end while the page is hidden, and the price would stay "Loading..." for good.
void BookUIPremium::OnEnable() {
  if (priceText == LoadingPrice) RestartRoutine(priceRoutine, UpdateIAPPrice());
}

// Repeats the request every half second while the store has no price, and waits once more after
// receiving one.
Routine BookUIPremium::UpdateIAPPrice() {
  constexpr float RetrySeconds = 0.5f;
  std::string price;
  while (price.empty()) {
    price = IAPManager::Instance()->GetProductCompletePrice(StoreId()).value_or("");
    co_await WaitSeconds(RetrySeconds);
  }
  // AnswersWhileLocked checks storePrice, so it is filled before the input is refreshed.
  storePrice = price;
  SetPriceText(std::move(price));
  RefreshLockedInput();
}

void BookUIPremium::SetPriceText(std::string text) {
  priceText = std::move(text);
  keyAmountText->SetText(priceText);
}

void BookUIPremium::ButtonSelect_OnClick() {
  if (!isLocked) {
    BookUI::ButtonSelect_OnClick();
  } else if (AnswersWhileLocked()) {
    AskToUnlock(priceText, {this, &BookUIPremium::TryUnlockLevel});
  }
}

// With subscriptions enabled this only starts the store purchase, and the unlock arrives later in
// UnlockLevelIAP. Without them the book costs keys, except in the linear menu, where nothing is
// bought.
void BookUIPremium::TryUnlockLevel() {
  if (AppController::IsSubscriptionEnabled()) {
    IAPManager::Instance()->Purchase(StoreId(), "premium_page");
  } else if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) {
    PurchaseUsingKeys(PremiumLevel);
  }
}

// The store's delivery is a grant: the unlock goes into its save, and the popup closes after it.
void BookUIPremium::UnlockLevelIAP(const std::string& productId) {
  if (productId != StoreId()) return;
  Grant::AfterCommit([] {
    if (const auto confirmation = PremiumConfirmationUIController::Instance()) {
      confirmation->Hide();
    }
  });
  Unlock();
}

// Runs from Buy's grant or from the store's delivery. The unlock is written at once, while the
// download check and the card's own change wait for the commit. The card is tested then, as it may
// be gone.
void BookUIPremium::Unlock() {
  UserData::UnlockPremiumLevel(LevelNumber());
  Grant::AfterCommit([card = Ref<BookUIPremium>(this)] {
    if (const auto downloads = DownloadController::Instance()) {
      downloads->ForceCheckForDownload(LevelMode::Premium);
    }
    if (card) card->ForceUnlock();
  });
}

// ---- The premium page's card

void BookUIPremiumPage::Assemble() {
  // Built before PaidBookUI::Assemble, which puts the video widgets ahead of the purchase plate in
  // the footer's column.
  card_parts::Count("goRVCount", ui::tone::Sky).Hidden().Into(goRVCount).Build(*view.footer);
  card_parts::Plate("imageButtonRV", "Watch", ui::tone::Sky, ui::Symbol("video"))
      .Hidden()
      .Into(imageButtonRV)
      .Build(*view.footer);
  PaidBookUI::Assemble();
  // imageButtonPurchase is filled by PaidBookUI::Assemble, so the coin can be looked up only after
  // it.
  iconMoney = ui::PartOf(*imageButtonPurchase, "icon");
}

// Without the video and cash feature, all books count as Gems, which the tap handler charges in
// keys.
PurchaseOption BookUIPremiumPage::Option() const {
  return AppController::IsPremiumRVCashEnabled() ? Metadata().purchaseOptionInPremiumPage
                                                 : PurchaseOption::Gems;
}

int BookUIPremiumPage::Price() const {
  if (Option() == PurchaseOption::Gems) return PaidBookUI::Price();
  // cashPriceInPremiumPage applies only to a cash book under the new prices. Under the old ones a
  // cash book falls back to keyUnlockPrice.
  return Option() == PurchaseOption::Cash && AreNewPricesOn() ? Metadata().cashPriceInPremiumPage
                                                              : Metadata().keyUnlockPrice;
}

std::string BookUIPremiumPage::PriceText() const {
  // A cash price carries no inline sprite, because UpdateUI shows the coin icon beside it.
  return Option() == PurchaseOption::Cash ? std::to_string(Price())
                                          : fmt::format("{}<sprite=0/>", Price());
}

// Each of the three modes has its own record of the unlock, and a book of another mode counts as
// locked. A VIP book with a minRvCount of 3 is locked after two videos and open after three.
bool BookUIPremiumPage::IsLevelLocked() const {
  const LevelMode& bookMode = GetLevelMode();
  const int level = LevelNumber();
  if (bookMode == LevelMode::Premium) return !UserData::IsPremiumLevelUnlocked(level);
  if (bookMode == LevelMode::Member) return !UserData::IsMemberOnlyLevelUnlocked(level);
  return bookMode != LevelMode::Vip || UserData::GetVipWatchRvCount(level) < Metadata().minRvCount;
}

bool BookUIPremiumPage::DecideIsLocked() {
  if (GetLevelMode() == LevelMode::Premium) KeepEarnedUnlock();
  // The download starts even for a locked book, unlike the event tile, which waits until it is
  // open.
  if (!IsCached()) Download();
  return IsLevelLocked();
}

void BookUIPremiumPage::UpdateUI() {
  BookUI::UpdateUI();
  if (IsComingSoon() || !isLocked) return;
  const PurchaseOption option = Option();
  const bool isForVideos = option == PurchaseOption::RV;
  imageButtonPurchase->SetActive(option == PurchaseOption::Gems || option == PurchaseOption::Cash);
  iconMoney->SetActive(option == PurchaseOption::Cash);
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) keyAmountText->SetInlineSprites({GemIcon()});
  keyAmountText->SetText(PriceText());

  const int watched =
      UserData::GetPremiumLevelInPremiumPageWatchRVCount(GetLevelMode(), LevelNumber());
  const int required = Metadata().minRvCountInPremiumPage;
  imageButtonRV->SetActive(isForVideos);
  // A count is shown only from two videos up. With one required, the "Watch" plate says enough;
  // with three required and one watched, the bar stands at 1 of 3.
  goRVCount->SetActive(isForVideos && required >= 2);
  goRVCount->SetProgress(static_cast<float>(watched), static_cast<float>(required));
}

void BookUIPremiumPage::ButtonSelect_OnClick() {
  if (!isLocked) return LevelStarter::Play(GetLevelMode(), LevelNumber());
  switch (Option()) {
    case PurchaseOption::Gems:
      return AskToUnlock(PriceText(), {this, [this] { PurchaseUsingKeys(GetLevelMode()); }});
    case PurchaseOption::Cash:
      return AskToUnlock(PriceText(), {this, &BookUIPremiumPage::PurchaseUsingMoney}, true);
    case PurchaseOption::RV:
      // Videos cost nothing, so the question popup is skipped.
      return PurchaseUsingRV();
    case PurchaseOption::None:
      return;
  }
}

void BookUIPremiumPage::PurchaseUsingMoney() {
  const BigInteger price(Price());
  if (UserData::Money() < price) {
    // Connected before Hide, so that the end of the hiding cannot be missed. The shop opens only
    // once the popup is out of the way, and no money has been taken.
    Confirmation().OnHideComplete.Connect(this, &BookUIPremiumPage::RedirectToShop);
    Confirmation().Hide();
    return;
  }
  Buy(Currency::Money, Price(), GetLevelMode());
}

void BookUIPremiumPage::RedirectToShop() {
  // Disconnects first; otherwise each later closing of the popup would also lead to the shop.
  Confirmation().OnHideComplete.Disconnect(this);
  UITooltip::Instance()->Show("You don't have enough money!");
  const auto menu = MainMenuUIController::Instance();
  menu->SelectShop();
  menu->ScrollToShopMoneypacksSection();
}

void BookUIPremiumPage::PurchaseUsingRV() {
  static constexpr const char* Placement = "premium_level_rv";
  AppController::Instance()->ShowRewardedAd(Placement,
                                            {this, [this] {
                                               CountVideo();
                                               return UserData::GetAccumulatedRewards(Placement);
                                             }});
}

// The total is read back after the increase, so it includes this video. With three required, the
// first two only redraw the card after the commit, and the third calls Unlock.
void BookUIPremiumPage::CountVideo() {
  UserData::IncreasePremiumLevelInPremiumPageWatchRVCount(GetLevelMode(), LevelNumber());
  const int watched =
      UserData::GetPremiumLevelInPremiumPageWatchRVCount(GetLevelMode(), LevelNumber());
  if (watched >= Metadata().minRvCountInPremiumPage) {
    Unlock();
  } else {
    Grant::AfterCommit([card = Ref<BookUIPremiumPage>(this)] {
      if (card) card->UpdateUI();
    });
  }
}

void BookUIPremiumPage::Unlock() {
  const LevelMode& bookMode = GetLevelMode();
  if (bookMode == LevelMode::Premium) UserData::UnlockPremiumLevel(LevelNumber());
  if (bookMode == LevelMode::Member) UserData::UnlockMemberOnlyLevel(LevelNumber(), true);
  if (bookMode == LevelMode::Vip) UserData::UnlockVipLevel(LevelNumber());
  // Read back by the rule that DecideIsLocked uses, after the mode's own unlock has been written.
  // The field changes at once, though the redraw waits for the commit.
  isLocked = IsLevelLocked();
  // Inside a grant (a purchase's or a video's), the bundle service and the card hear of the
  // unlock once it is on disk.
  Grant::AfterCommit([card = Ref<BookUIPremiumPage>(this)] {
    if (!card) return;
    card->Download();
    card->UpdateUI();
  });
}

void BookUIPremiumPage::Download() const {
  DownloadController::Instance()->InitiateDownloadCustomLevel(GetLevelMode(), LevelNumber(), true);
}

}  // namespace peel
