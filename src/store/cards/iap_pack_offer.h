#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class IAPPackItem;
class RewardBundleSO;
class ImageShineEffect;
class Text;
struct IAPPackSO;

/// The light card of a real-money pack inside an offer popup. It only shows and asks: the purchase
/// has been granted by the time of `onPurchased`. The shop's fuller card, IAPPack, grows from it.
class IAPPackOffer : public Component {
 public:
  /// All but the price may be left empty.
  struct View {
    Ref<Text> priceText;
    Ref<Text> titleText;
    Ref<Node> sparkle;
    Ref<ImageShineEffect> shine;
    std::vector<Ref<IAPPackItem>> packItems;
    /// The button that buys the pack: it takes taps only once the store has told the price, as
    /// the store cannot sell what it has not priced.
    Ref<Button> buyButton;
  };

  explicit IAPPackOffer(View view);

  /// Null binds the current pack again.
  void SetPack(const IAPPackSO* newPack);
  void SetPurchaseLocation(std::string location) { purchaseLocation = std::move(location); }
  const std::string& PurchaseLocation() const { return purchaseLocation; }
  virtual void BuyPack();
  void PlayShineEffect();
  void StopShineEffect();

  const IAPPackSO* Pack() const { return pack; }
  bool IsPriceInitialized() const { return isPriceInitialized; }
  bool IsPackEnabled() const { return pack != nullptr && isPackEnabled; }

  Signal<> onPurchased;
  /// How often the store is asked for a price that it has not given yet.
  float updatePriceWaitDuration = 1;

 protected:
  /// What the reward rows show.
  virtual const RewardBundleSO& ShownBundle() const;
  virtual void ShowTitle();
  /// Once the store has told the price.
  virtual void OnPriceFound(const std::string& /*price*/) {}
  /// At the end of each SetPack.
  virtual void OnBound() {}
  /// Whether the card sells now, its price aside.
  virtual bool IsForSale() const { return true; }
  /// Lets the buy button take taps while the card sells and has its price.
  void RefreshBuyButton();

  const View& GetView() const { return view; }

  /// Of the reward rows.
  bool isNativeSize = false;
  bool isUsingKMB = false;
  bool isPackEnabled = true;

 private:
  void Update() override;
  void UpdatePrice();
  void ShowRewards();

  View view;
  /// What the title was laid out with, which follows the pack's name.
  std::string titleEnding;
  const IAPPackSO* pack = nullptr;
  std::string purchaseLocation;
  float updatePriceCountdown = 0;
  bool isPriceInitialized = false;
};

}  // namespace peel
