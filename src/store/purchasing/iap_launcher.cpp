/*
 * Collects a listener and a product catalogue through chained calls, then connects the one and
 * starts the store with the other. Both have to be set before Launch, which reads them once.
 */
#include "store/purchasing/iap_launcher.h"

#include "engine/base/log.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

IAPLauncher& IAPLauncher::SetListener(Ref<IAPManager> newListener) {
  listener = std::move(newListener);
  return *this;
}

IAPLauncher& IAPLauncher::AddProduct(std::string id, ProductType type) {
  catalogue.push_back({std::move(id), type});
  return *this;
}

void IAPLauncher::Launch(Node&) {
  if (IsLaunched()) return;
  Store& store = Store::Get();
  // Connected before Initialize, so that a report made during start-up is heard. Without a
  // listener the store still starts.
  if (IAPManager* manager = listener.Get()) {
    store.onInitialized.Connect(manager, &IAPManager::OnInitialized);
    store.onInitializeFailed.Connect(manager, &IAPManager::OnInitializeFailed);
    store.onPurchased.Connect(manager, &IAPManager::ProcessPurchase);
    store.onPurchaseFailed.Connect(manager, &IAPManager::OnPurchaseFailed);
  } else {
    LogWarning("IAPLauncher requires a listener");
  }
  store.Initialize(catalogue);
}

}  // namespace peel
