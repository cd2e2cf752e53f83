#pragma once

#include <string>
#include <vector>

#include "store/cards/iap_pack_offer.h"

namespace peel {

class Button;
class Image;
namespace ui {
class Element;
}

/// The shop's card of a real-money pack, also used wherever a pack is sold with a price, a badge
/// and a purchased state. It only shows and asks: the shell has granted the purchase by the time
/// of `onPurchased`.
class IAPPack : public IAPPackOffer {
 public:
  /// All may be left empty.
  struct Extras {
    Ref<Node> badge;
    Ref<Image> badgeImage;
    Ref<Text> badgeText;
    Ref<Image> iconItem;
    Ref<Button> buttonBuy;
    Ref<Node> purchased;
    /// Hidden while the card shows its purchased state.
    std::vector<Ref<Node>> hideAfterPurchase;
  };

  struct Options {
    const IAPPackSO* pack = nullptr;
    std::string purchaseLocation;
    /// Shows what was bought, which the shell has already granted.
    bool showRewardPopup = false;
    /// Abbreviates amounts such as 12.5K.
    bool isUsingKMB = false;
  };

  IAPPack(View view, Extras extras, Options options);

  /// Binds the card to its pack again.
  void SetPack() { IAPPackOffer::SetPack(nullptr); }
  void ChangePack(const IAPPackSO& newPack) { IAPPackOffer::SetPack(&newPack); }
  void BuyPack() override;

  void EnablePack();
  void DisablePack();
  /// Keeps the price in view, greyed, for a pack that has nothing left to give though it was never
  /// bought; EnablePack sells it again.
  void StopSelling();
  void SetAsPurchased();
  void SetAsNotPurchased();

  std::string ProductId() const;
  bool ShowsRewardPopup() const { return showRewardPopup; }

  Signal<> onSetAsPurchased;
  Signal<const std::string&> onPriceInitialized;

 protected:
  void OnWake() override { ChangePack(*initialPack); }
  const RewardBundleSO& ShownBundle() const override;
  void ShowTitle() override;
  void OnPriceFound(const std::string& price) override { onPriceInitialized.Raise(price); }
  void OnBound() override;
  bool IsForSale() const override { return isSelling && !isShowingPurchased; }

 private:
  void ShowPurchasedState(bool isPurchased);
  void OpenRewardPopup() const;

  Extras extras;
  const IAPPackSO* initialPack;
  bool showRewardPopup;
  bool isShowingPurchased = false;
  bool isSelling = true;
};

/// How a card looks in the shop.
struct IAPPackCardLook {
  /// Reward rows; a pack with more rewards shows only so many.
  int rows = 1;
  float width = 320;
  bool isUsingKMB = false;
  bool showRewardPopup = true;
  /// Off for a card whose owner decides when it may be bought, such as a membership plan's.
  bool showsPurchasedState = true;
};

/// A shop card named `name` for that pack, with an IAPPack that `Into` can fetch.
ui::Element IAPPackCard(std::string name, const IAPPackSO& pack, std::string purchaseLocation,
                        IAPPackCardLook look = {});

}  // namespace peel
