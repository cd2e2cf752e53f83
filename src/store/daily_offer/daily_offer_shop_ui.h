#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class CurrencyPack;
class GrayscaleModifier;
class Image;
class ImageShineEffect;
class Text;
struct CurrencyPackSO;
namespace ui {
class Element;
}

/// One reward of a daily offer: its icon and "x" with the amount.
class DailyOfferShopItemRewardUI : public Component {
 public:
  DailyOfferShopItemRewardUI(Ref<Image> icon, Ref<Text> text) : icon(icon), text(text) {}
  void SetPackItem(SpritePtr sprite, const std::string& amount);

 private:
  Ref<Image> icon;
  Ref<Text> text;
};

/// One price of a daily offer, on a CurrencyPack card: how many are left today, and how long
/// until the next day's.
class DailyOfferShopItemUI : public Component {
 public:
  struct View {
    Ref<CurrencyPack> pack;
    Ref<Button> buyButton;
    Ref<GrayscaleModifier> buttonGrey;
    Ref<ImageShineEffect> shine;
    Ref<Node> rectPurchaseDetail;
    Ref<Node> rectPurchaseLimit;
    Ref<Text> textTimer;
    Ref<Text> textPurchaseCount;
    Ref<Node> rewardParent;
  };
  explicit DailyOfferShopItemUI(View view) : view(view) {}

  void Initialize();
  void SetTimer(int64_t seconds);
  void SetPurchasedCount(int count);
  void UpdatePurchaseButton();
  /// Drops its listeners and hides it.
  void Disable();

  Ref<CurrencyPack> Pack() const { return view.pack; }
  bool IsPurchaseAble() const { return isPurchaseAble; }

 private:
  void OnEnable() override {
    if (hasInitialized) UpdatePurchaseButton();
  }

  View view;
  std::vector<Ref<DailyOfferShopItemRewardUI>> rewards;
  Connection timerConnection{};
  Connection countConnection{};
  bool hasInitialized = false;
  bool isPurchaseAble = true;
};

/// The shop's section of daily offers: each offer has a card for each of its prices, and one card
/// of one offer shows at a time.
class DailyOfferShopUI : public Component {
 public:
  struct DailyOffer {
    Ref<Node> offerParent;
    std::vector<Ref<DailyOfferShopItemUI>> iAPPacksVariant;
  };
  explicit DailyOfferShopUI(std::vector<DailyOffer> offers) : offers(std::move(offers)) {}

  /// Indexes past the last offer or price take the last.
  void Initialize(int rotationIndex, int priceIndex, Callback<> onPurchased);
  void DeactivateElements();
  const std::vector<DailyOffer>& Offers() const { return offers; }
  /// Empty before the first Initialize.
  Ref<DailyOfferShopItemUI> ActiveVariant() const { return activeVariant; }

 private:
  void OnDestroy() override;

  std::vector<DailyOffer> offers;
  Ref<Node> activeOffer;
  Ref<DailyOfferShopItemUI> activeVariant;
};

/// The section, with a card for each price of each offer in the content.
ui::Element DailyOfferSection();

}  // namespace peel
