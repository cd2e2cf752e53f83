#pragma once

#include <array>

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

/// The gap between the tray's cards, whose rectangles include a clear margin.
float BoardStickerUISpacing(bool isPortrait, float rowWidth, float cardWidth);

/// The strip at the foot of the page: the tray's cards and the count of placed stickers.
class HudBoard {
 public:
  static constexpr int CardCount = 3;

  /// The cards in the order they were made. The second row is out of sight, for staging a deal.
  const std::vector<Ref<StickerUI>>& StickerUIList() const { return view.stickerUIList; }
  const std::vector<Ref<StickerUI>>& DummyStickerUIList() const { return view.dummyStickerUIList; }
  Node& BoardUI() const;
  Node& Content() const;
  /// The count, or the line that replaces it, which stands up from the strip's top edge.
  std::array<Ref<Node>, 2> Captions() const { return {view.rectPlaced, view.rectTapTheSticker}; }

  void SetCurrentPlacedSticker(int amount);
  void SetTargetPlacedSticker(int amount);
  /// Shows the icon for placing or the one for finding.
  void SetIconTextBoard(GameMechanicMode gameMechanicMode);
  void HideTextBoard();
  /// Swaps the count for a line that says what to do, and back.
  void ShowTapTheStickerInstruction(bool value);

  void UpdateBoardStickerUISpacing();
  /// Has the second row ready beside the first by the next tween update, then calls back.
  void SetupContentDummyOnRightSide(Callback<> onComplete);
  void HideContentDummy();
  void HideBoardUI();

 protected:
  explicit HudBoard(HudBoardView view) : view(std::move(view)) {}

  void SetupBoard();
  void TintBoard(Color color);

 private:
  HudBoardView view;
};

}  // namespace peel
