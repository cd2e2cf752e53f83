#pragma once

#include <vector>

#include "collections/packs/pack_presentation.h"

namespace peel {

class GachaCardUI;
class PopupPrizeUI;

/// All of a pack's items side by side. A card that was paid out instead turns into its money.
/// Its cells are built with it, as many as a pack can hold, and each pack refills them.
class PackRewardGrid : public Component {
 public:
  static ui::Element View();

  void Fill(const std::vector<PackItem>& items);
  /// How far the buttons below make way for it.
  float ButtonRowDrop() const { return buttonRowDrop; }

  bool HasCompensation() const { return !conversions.empty(); }
  Routine AnimateCompensation();

 private:
  /// A cell's tiles. Those it does not show are hidden.
  struct Cell {
    Ref<Node> node;
    Ref<GachaCardUI> card;
    Ref<PopupPrizeUI> prize;
    Ref<Node> spark;
  };

  void Update() override;
  void BuildCells();
  Cell& CellAt(size_t index);
  static void BuildCard(Cell& cell);
  static void BuildPrize(Cell& cell);
  static void BuildSpark(Cell& cell);
  static void Clear(Cell& cell);
  void ShowCard(const GachaCard& card, Cell& cell);
  static PopupPrizeUI& ShowPrize(const RewardSO& reward, Cell& cell);
  void LayOut(size_t count);
  static void Convert(const Cell& conversion, float textDelay);

  std::vector<Cell> cells;
  /// The cells whose card turns into its money.
  std::vector<Cell> conversions;
  Vec2 screenSize{0};
  float buttonRowDrop = 0;
};

}  // namespace peel
