/*
 * Lets the driver buy a product, cancel a subscription and open the membership offer. Each command
 * checks what it needs and refuses with a CommandError, and those that buy or open something run
 * frames before they answer, so that the game can react.
 */
#include "drive/commands.h"
#include "platform/local/store/local_store.h"
#include "shell/app_controller.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

EventData Buy(Driver& driver, Arguments& arguments) {
  const std::string word = arguments.Word();
  // The word is tried as a full product id first, and only an unknown one is translated by
  // ProductIdOf.
  IAPManager& store = *IAPManager::Instance();
  // Live-ops offers name their products in full.
  const std::string id = store.GetProduct(word) ? word : ProductIdOf(word);
  // This comes before the product check, so that a store that is down is not reported as a missing
  // product.
  if (!store.IsInitialized()) throw CommandError("The store is not up");
  if (!store.GetProduct(id)) throw CommandError("The store has no product " + id);
  store.Purchase(id, AppController::MenuShopLocation);
  driver.RunFrames();
  return {{"product", id}};
}

EventData Unsubscribe(Driver&, Arguments& arguments) {
  const std::string id = ProductIdOf(arguments.Word());
  // The cast to a reference throws std::bad_cast if the store in use is not the local one.
  if (!dynamic_cast<LocalStore&>(Store::Get()).CancelSubscription(id)) {
    throw CommandError("No subscription to " + id + " is renewing");
  }
  return {};
}

/// Opens the membership offer of a level on that plan's tab, as its ad break does.
EventData OfferMembership(Driver& driver, Arguments& arguments) {
  const std::string plan = arguments.Word();
  const SubscriptionMembership tab = plan == "weekly"   ? SubscriptionMembership::Weekly
                                     : plan == "silver" ? SubscriptionMembership::Silver
                                     : plan == "gold"   ? SubscriptionMembership::Gold
                                                        : SubscriptionMembership::NonMembership;
  // NonMembership doubles as the mark of an unknown word, so it cannot be asked for as a tab.
  if (tab == SubscriptionMembership::NonMembership) {
    throw CommandError("There is no plan " + plan + "; say weekly, silver or gold");
  }
  const Ref<MembershipOfferPopupUI> offer = MembershipOfferPopupUI::Instance();
  if (!offer) throw CommandError("Only a level offers memberships");
  offer->Show(tab);
  driver.RunFrames();
  return {};
}

}  // namespace

CommandTable StoreCommands() {
  return {{"buy", Buy}, {"unsubscribe", Unsubscribe}, {"offer", OfferMembership}};
}

}  // namespace peel
