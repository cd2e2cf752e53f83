#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/purchases/no_ads_claims.h"
#include "shell/purchases/store_catalogue.h"

namespace peel {

/// Decides what each completed purchase gives the player. AppController derives from it.
class PurchaseGrants : public StoreCatalogue, public NoAdsClaims {
 public:
  /// Has purchases granted, the hub count the timed no-ads rights, and a new member's banner
  /// hidden. Call it once, on the application's first frame.
  void AttachPurchaseHooks();

  void OnInAppPurchaseValidated(const Product& product);

  /// The month that the calendar shows.
  static void ClaimUnlockAllDaily();
  /// The month of that day.
  static void ClaimUnlockAllDaily(int64_t dayOfMonth);
  static void ClaimUnlockAdvent();

  static void UnlockPremiumLevelIAP(std::string_view productId);
  static void UnlockTLELevelIAP(std::string_view productId);
  static void UnlockVIPLevelIAP(std::string_view productId);

  /// Grants again the books and non-consumable packs that the store says the player owns.
  void AutoRestorePurchase() const;
  /// Whether the player has unlocked an event book that the store sells.
  static bool HavePurchasedTLEIAP();

  Signal<const IAPPackSO&> onSubscriptionPurchased;
  /// With a pack and its own id, or for a book with null and the product id.
  Signal<const IAPPackSO*, const std::string&> onNonConsumablePurchased;

 private:
  void GrantBook(const std::string& productId);
  /// Answers the pack that was bought, or null.
  const IAPPackSO* AnnouncePack(const std::string& productId);
  /// False when the player already had what it unlocks.
  bool GrantGoods(const std::string& productId, const IAPPackSO* pack);
};

}  // namespace peel
