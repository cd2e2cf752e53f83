#pragma once

#include <string>
#include <vector>

#include "core/framework/ez_launcher.h"
#include "platform/store.h"

namespace peel {

class IAPManager;

/// Starts the store with a catalogue, and has its listener hear what the store reports.
class IAPLauncher : public EzLauncher::Module {
 public:
  IAPLauncher& SetListener(Ref<IAPManager> newListener);
  IAPLauncher& AddProduct(std::string id, ProductType type);

  /// Does nothing once the store is up.
  void Launch(Node& host) override;
  /// The store never holds up the start.
  float GetProgress() const override { return 1; }
  static bool IsLaunched() { return !Store::Get().Products().empty(); }

 private:
  Ref<IAPManager> listener;
  std::vector<ProductDefinition> catalogue;
};

}  // namespace peel
