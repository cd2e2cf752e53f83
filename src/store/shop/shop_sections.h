#pragma once

#include <functional>
#include <string_view>

namespace peel {

class Node;
class ShopUIController;

/// The sections of the shop, from the top of its page down. Some hold others: the three kinds of
/// money packs sit in MoneyPacks, and the two kinds of bundles in Bundles.
enum class ShopSection {
  NoAds,
  PrepaidNoAds,
  Bundles,
  DefaultBundlePacks,
  LinearFTUEBundlePacks,
  GachaPacks,
  KeyPacks,
  GemPacks,
  MoneyPacks,
  DefaultMoneyPacks,
  LinearFTUEMoneyPacks,
  PermanentNoAdsMoneyPacks,
  DailyOffer,
  SubscriptionPacks,
};
inline constexpr int ShopSectionCount = 14;

/// The section's node name, which the driver finds it by: "sectionKeyPacks".
std::string_view NameOf(ShopSection section);

/// What a section filler is given, once for each shop that is built: one in the menu's Shop page
/// and one over a level.
struct ShopSectionFill {
  ShopSection section;
  /// A column, empty but for the cards that the shop itself sells there. Add cards, or rows of
  /// them, as its children; a section that stays empty is hidden.
  Node& cards;
  /// Connect each card to its binding signals (onRefresh, onSetPacks, onRefreshMoneyPacks and the
  /// two shine signals) with the card as owner, or hand an IAPPack to `AddPack`.
  ShopUIController& shop;
  bool isInLevel;
};

/// Builds a section's cards. Sections whose cards are sold by another folder are filled this way,
/// so the shop binds, scrolls and shows them without knowing them.
using ShopFiller = std::function<void(const ShopSectionFill&)>;

/// One filler a section, set from the seller's own scene function of "Main" (which is built before
/// any shop), so setting it again replaces it.
namespace ShopFillers {
void Set(ShopSection section, ShopFiller filler);
/// Null when no filler was set.
const ShopFiller* Find(ShopSection section);
void ClearAll();
}  // namespace ShopFillers

}  // namespace peel
