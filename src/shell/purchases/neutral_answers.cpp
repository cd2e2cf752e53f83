// Not yet built: purchases and the live-ops manager. This file goes when they come.

#include "shell/purchases/hub_purchases.h"
#include "shell/purchases/purchase_grants.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/store_scene.h"

namespace peel {

// With both answers false, no player counts as free of ads, so the offline wall makes no exception
// on that ground.
bool HubPurchases::HasPermanentRemoveAds() { return false; }
bool HubPurchases::HasRemoveAds() const { return false; }
void StoreCatalogue::InitializeIAP() {}
void StoreCatalogue::UpdateRemoveAdsIds() {}
void HubPurchases::ApplyRemoveAdsEffect() {}
void NoAdsClaims::ClaimRemoveAdsReward() {}
void NoAdsClaims::ClaimHourlyRemoveAds(int) {}
void PurchaseGrants::AttachPurchaseHooks() {}
void PurchaseGrants::AutoRestorePurchase() const {}

void BalancyManager::OnStart() {}
// Callers have to accept a null profile.
const Profile* BalancyManager::GetProfile() const { return nullptr; }
// The edit is dropped without being run, so nothing may depend on its effects.
void BalancyManager::EditProfile(const std::function<void(Profile&)>&) {}
void BalancyManager::DeleteHasForceStartNoAds() {}

void AddStoreToMain(Node& root, const JsonReader&) {
  // Added even so, because the offline wall's ListenToRights dereferences
  // MembershipController::Instance().
  root.AddChild("MembershipController").Add<MembershipController>();
}

}  // namespace peel
