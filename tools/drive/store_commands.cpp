#include "drive/commands.h"
#include "platform/local/store/local_store.h"
#include "shell/app_controller.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

EventData Buy(Driver& driver, Arguments& arguments) {
  const std::string id = ProductIdOf(arguments.Word());
  IAPManager& store = *IAPManager::Instance();
  if (!store.IsInitialized()) throw CommandError("The store is not up");
  if (!store.GetProduct(id)) throw CommandError("The store has no product " + id);
  store.Purchase(id, AppController::MenuShopLocation);
  driver.RunFrames();
  return {{"product", id}};
}

EventData Unsubscribe(Driver&, Arguments& arguments) {
  const std::string id = ProductIdOf(arguments.Word());
  if (!dynamic_cast<LocalStore&>(Store::Get()).CancelSubscription(id)) {
    throw CommandError("No subscription to " + id + " is renewing");
  }
  return {};
}

}  // namespace

CommandTable StoreCommands() { return {{"buy", Buy}, {"unsubscribe", Unsubscribe}}; }

}  // namespace peel
