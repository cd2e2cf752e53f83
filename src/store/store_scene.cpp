#include "store/store_scene.h"

#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/packs/store_packs.h"

namespace peel {

void AddStoreToMain(Node& root, const JsonReader& config) {
  // Read now, so that bad data stops the launch before anything is saved.
  StorePacks::Get();
  root.AddChild("BalancyManager").Add<BalancyManager>().Configure(config["liveOps"]);
  root.AddChild("MembershipController").Add<MembershipController>();
}

}  // namespace peel
