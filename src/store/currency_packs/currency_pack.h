#pragma once

#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class IAPPackItem;
class Image;
class ImageShineEffect;
class Text;
struct CurrencyPackSO;
namespace ui {
class Element;
}

/// The card of a pack that is paid for with keys or money. A tap asks first; once the price is
/// spent the card pays out the goods and saves.
class CurrencyPack : public Component {
 public:
  struct View {
    Ref<Text> titleText;
    Ref<Text> priceText;
    Ref<Image> itemIcon;
    Ref<Image> priceIcon;
    Ref<Button> buyButton;
    Ref<ImageShineEffect> shine;
    Ref<Node> sparkle;
    Ref<Node> badge;
    Ref<Text> badgeText;
    std::vector<Ref<IAPPackItem>> iapItems;
  };

  CurrencyPack(View view, const CurrencyPackSO& pack, std::string purchaseLocation,
               bool showRewardPopup = true)
      : view(std::move(view)),
        currencyPackSO(&pack),
        purchaseLocation(std::move(purchaseLocation)),
        showRewardPopup(showRewardPopup) {}

  /// Binds it, with its own rows of rewards or without.
  void SetPack(bool setRewards);
  /// Opens the confirmation, which calls OnPackPurchased once the price is spent.
  void BuyPack();
  void OnPackPurchased();
  void PlayShineEffect();
  void StopShineEffect();

  const CurrencyPackSO& PackSO() const { return *currencyPackSO; }
  void SetPackSO(const CurrencyPackSO& pack) { currencyPackSO = &pack; }
  /// Rows that someone else fills in.
  void SetIapItems(std::vector<Ref<IAPPackItem>> rows) { view.iapItems = std::move(rows); }
  const std::string& PurchaseLocation() const { return purchaseLocation; }

  /// After a purchase has been paid out.
  Signal<> OnPurchased;
  /// While a purchase's goods are given, for a mark that must reach the disk with them.
  Signal<> OnGiving;

 private:
  void OnWake() override;
  void OnDisable() override { StopShineEffect(); }
  void FlyRewards() const;
  void ReportPurchase();

  View view;
  const CurrencyPackSO* currencyPackSO;
  std::string purchaseLocation;
  bool showRewardPopup;
};

/// A CurrencyPack card with that many rows of rewards; by default as many as the pack has.
ui::Element CurrencyPackCard(std::string name, const CurrencyPackSO& pack,
                             std::string purchaseLocation, int rewardRows = -1);

}  // namespace peel
