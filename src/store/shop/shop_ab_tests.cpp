/*
 * Two controllers each pick one card out of four, held as two pairs: the pair in use comes from a
 * flag, and the card within it from matching product ids against the id that AppController names.
 * The ids are read in OnStart, so a product that a card takes on later goes unseen. The first
 * controller compares on each update until remove-ads is bought; the second remembers the last
 * answers and redraws only when one of them changes.
 */
#include "store/shop/shop_ab_tests.h"

#include "menus/main/main_menu_ui_controller.h"
#include "shell/app_controller.h"
#include "store/cards/iap_pack.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

std::array<std::string, 4> ProductIdsOf(const std::array<Ref<IAPPack>, 4>& cards) {
  return {cards[0]->ProductId(), cards[1]->ProductId(), cards[2]->ProductId(),
          cards[3]->ProductId()};
}

// Touches the node only on a real change, since the first controller calls this for its pair on
// each update.
void Show(const Ref<IAPPack>& card, bool show) {
  if (card->GetNode().IsActive() != show) card->GetNode().SetActive(show);
}

}  // namespace

ShopABTestController::ShopABTestController(Ref<IAPPack> removeAdsA, Ref<IAPPack> removeAdsB,
                                           Ref<IAPPack> noAdsInSubscriptionA,
                                           Ref<IAPPack> noAdsInSubscriptionB)
    : cards{removeAdsA, removeAdsB, noAdsInSubscriptionA, noAdsInSubscriptionB} {}

void ShopABTestController::OnStart() {
  productIds = ProductIdsOf(cards);
  // Index of the pair not in use: with subscriptions on it is 0, which hides cards 0 and 1 and
  // leaves 2 and 3 to Update.
  const size_t hidden = AppController::IsSubscriptionEnabled() ? 0 : 2;
  Show(cards[hidden], false);
  Show(cards[hidden + 1], false);
}

void ShopABTestController::Update() {
  // Once remove-ads is bought the cards stay as they were.
  if (ShopUIController::IsPurchasedRemoveAds()) return;
  const size_t shown = AppController::IsSubscriptionEnabled() ? 2 : 0;
  const std::string& current = AppController::Instance()->RemoveAdsId();
  // An id that matches neither card hides both.
  for (size_t i = shown; i < shown + 2; ++i) Show(cards[i], productIds[i] == current);
}

ShopPrepaidNoAdsABTestController::ShopPrepaidNoAdsABTestController(Ref<IAPPack> prepaidNoAdsA,
                                                                   Ref<IAPPack> prepaidNoAdsB,
                                                                   Ref<IAPPack> purplePrepaidNoAdsA,
                                                                   Ref<IAPPack> purplePrepaidNoAdsB)
    : cards{prepaidNoAdsA, prepaidNoAdsB, purplePrepaidNoAdsA, purplePrepaidNoAdsB} {}

void ShopPrepaidNoAdsABTestController::OnStart() {
  productIds = ProductIdsOf(cards);
  for (const Ref<IAPPack>& card : cards) Show(card, false);
  Refresh();
}

void ShopPrepaidNoAdsABTestController::Refresh() {
  currentPrepaidNoAdsProductId = AppController::Instance()->PrepaidNoAdsId();
  currentNoAdsBundleEnabled = MainMenuUIController::IsNoAdsBundleEnabledOnStart();
  const size_t shown = currentNoAdsBundleEnabled ? 2 : 0;
  // The pairs start at 0 and 2, so the other one is 2 - shown: with the bundle on, shown is 2 and
  // hidden is 0.
  const size_t hidden = 2 - shown;
  for (size_t i = shown; i < shown + 2; ++i) {
    Show(cards[i], productIds[i] == currentPrepaidNoAdsProductId);
  }
  Show(cards[hidden], false);
  Show(cards[hidden + 1], false);
}

void ShopPrepaidNoAdsABTestController::Update() {
  if (AppController::Instance()->PrepaidNoAdsId() != currentPrepaidNoAdsProductId ||
      MainMenuUIController::IsNoAdsBundleEnabledOnStart() != currentNoAdsBundleEnabled) {
    Refresh();
  }
}

}  // namespace peel
