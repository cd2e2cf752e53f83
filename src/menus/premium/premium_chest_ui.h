#pragma once

#include "engine/scene/node.h"

namespace peel {

/// The tile that sells the premium chest, at the head of the paid books.
class PremiumChestUI : public Component {
 public:
  static Node& AddTo(Node& list, int chestPrice);
  explicit PremiumChestUI(int chestPrice) : chestPrice(chestPrice) {}

  bool IsInsufficientKeys() const;
  void ShowConfirmation();
  /// With too few keys it opens the key offer over the question, and spends nothing.
  void TryPurchasePremiumChest() const;

 private:
  void OnWake() override;

  int chestPrice;
};

}  // namespace peel
