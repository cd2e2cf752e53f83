#pragma once

#include <vector>

#include "collections/packs/pack_presentation.h"

namespace peel {

class GachaCardUI;
class PopupPrizeUI;

/// All of a pack's items side by side. A card that was paid out instead turns into its money.
class PackRewardGrid : public Component {
 public:
  static ui::Element View();

  void Fill(const std::vector<PackItem>& items);
  /// How far the buttons below make way for it.
  float ButtonRowDrop() const { return buttonRowDrop; }

  bool HasCompensation() const { return !conversions.empty(); }
  Routine AnimateCompensation();

 private:
  struct Conversion {
    Ref<GachaCardUI> card;
    Ref<PopupPrizeUI> prize;
    Ref<Node> spark;
  };

  void Update() override;
  void AddCard(const GachaCard& card, Node& cell);
  void LayOut(size_t count);
  static void Convert(const Conversion& conversion, float textDelay);

  std::vector<Conversion> conversions;
  Vec2 screenSize{0};
  float buttonRowDrop = 0;
};

}  // namespace peel
