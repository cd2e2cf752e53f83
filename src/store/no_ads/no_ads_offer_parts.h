#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Image;
class Node;
class RewardBundleSO;
class Text;
struct IAPPackSO;
namespace ui {
class Element;
}

/// Asks the store for one product's price once a second, until the store knows it.
class PricePoll {
 public:
  static constexpr float WaitDuration = 1;

  /// Follows `id` from now on; true when that is another product, whose price is not known yet.
  bool Track(const std::string& id);
  /// The price, in the frame in which it first becomes known.
  std::optional<std::string> Poll(float deltaTime);
  bool IsPriceInitialized() const { return isPriceInitialized; }
  const std::string& ProductId() const { return productId; }

 private:
  std::string productId;
  bool isPriceInitialized = false;
  float timeLapse = 0;
};

/// One extra reward of a bundle, on a small card of its own.
class PrepaidNoAdsBundleBonusItemUI : public Component {
 public:
  void Initialize(SpritePtr sprite, const std::string& amountText);

  Ref<Image> icon;
  Ref<Text> amount;
};

namespace NoAdsOffers {

inline constexpr const char* LoadingText = "Loading...";

inline constexpr float BonusCardSize = 230;

/// The card that `RebuildBonusCards` repeats.
ui::Element BonusItem(float size = BonusCardSize);
/// One card per reward of the pack other than its hours without ads, money as the city pays it.
void RebuildBonusCards(Node& parent, const IAPPackSO& pack, std::vector<Ref<Node>>& cards,
                       float size = BonusCardSize);

/// The bundles are sold as this much off.
std::string DiscountText();
/// The 30-day pack on sale now.
const IAPPackSO& PrepaidPack();

/// A copy of the pack's rewards with the money that the city level makes of it.
std::shared_ptr<RewardBundleSO> CityLevelCopy(const IAPPackSO& pack);

// What a purchase brought, shown once the store's grant has claimed it.
/// Time without ads, then the offer to save to the cloud.
void ShowBoughtTime(const IAPPackSO& pack);
/// A bundle, with the cloud offer when it held time without ads.
void ShowBoughtBundle(const IAPPackSO& pack);
/// No ads for good: the popup claims the pack's rewards itself.
void ShowBoughtLifetime(const IAPPackSO& pack);

/// Writes the bundle's sale time left each second, and ends after writing 0.
Routine BundleTimerRoutine(Ref<Text> text);

/// Breathes in and out by 5% each second, until `StopBreathing`.
void Breathe(Node& node);
void StopBreathing(Node& node);

}  // namespace NoAdsOffers
}  // namespace peel
