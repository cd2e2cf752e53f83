#pragma once

#include <vector>

#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/live_ops_records.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class RewardItemUI;
class Text;

/// One step of the progressive offer's popup: its picture, its prizes and its price. The steps are
/// bought in order; one that was bought reads "COLLECTED".
class ProgressiveOfferItemUI : public Component {
 public:
  struct View {
    Ref<Image> background;
    Ref<Image> item;
    Ref<Node> priceButton;
    Ref<ImageShineEffect> priceShine;
    Ref<Button> purchaseButton;
    Ref<Text> priceText;
    Ref<Node> lockIcon;
    Ref<Node> rewardContainer;
  };

  /// Builds a cell as the last child of `parent`.
  static ProgressiveOfferItemUI& AddTo(Node& parent);
  explicit ProgressiveOfferItemUI(View view) : view(view) {}

  /// `itemStep` is the step's 1-based place in the ladder.
  void Init(const StoreItem& item, const OfferGroupInfo& offer, int itemStep);
  void UpdateStatus();
  int ItemStep() const { return itemStep; }
  /// Whether the device paid this step out in the running ladder while the service forgot it; if
  /// so the service is told, with no second payout.
  bool GetHasForcePurchased(const OfferGroupInfo& offer);
  void InitItemStatus(bool forcePurchased);
  void HandlePrice();
  void HandleButtonStatus();
  void Disable();
  void OnPurchasePressed();

  bool IsPriceInitialized() const { return isPriceInitialized; }

 private:
  void OnStart() override;
  void Update() override;
  bool WasPurchased() const;
  void MakeRewardCells();

  View view;
  const StoreItem* progressiveOfferStoreItem = nullptr;
  OfferGroupInfo offerGroupInfo;
  std::vector<Ref<RewardItemUI>> rewardItems;
  bool isPriceInitialized = false;
  int itemStep = 0;
  Tween pulse;
};

}  // namespace peel
