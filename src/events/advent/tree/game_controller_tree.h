#pragma once

#include <vector>

#include "core/player/records.h"
#include "puzzle/game_controller.h"

namespace peel {

class AdventFloatingUI;
class ScrollView;
class StickerUI;

/// The advent tree. Its tray holds only the ornaments claimed from the calendar and not yet hung,
/// and an ornament may hang on any free place of the tree; the top place takes only the star, and
/// the star goes only there. When the places are full the tree plays a short finale.
class GameControllerTree : public GameController {
 public:
  /// The star's place, the star itself, and how many ornaments finish the tree.
  static constexpr int StarSlot = 23;
  static constexpr int StarSticker = 49;
  static constexpr int TreePlaces = 24;

  /// Where the scene put the tree's own widgets.
  struct View {
    Ref<ScrollView> scrollRect;
    Ref<Node> stickerUIParentContent;
    Ref<AdventFloatingUI> adventFloatingUI;
    Ref<Node> particleSnow;
    Ref<Node> particleConfetti;
  };

  GameControllerTree(Stage& stage, View view);
  ~GameControllerTree() override;

  /// The slot on which each ornament hangs, -1 for one that is not hung.
  const std::vector<int>& PlacedPositions() const { return placedPositionsIndex; }
  /// The ornaments claimed from the calendar, as read at the last refresh.
  const std::vector<int>& ClaimedOrnaments() const { return claimedOrnaments; }
  /// Whether an ornament may hang on that place at all.
  static bool FitsPlace(int stickerIndex, int slotIndex);

  /// Hides the advent button once every prize of the milestone bar is claimed.
  void ShouldHideAdventFloating();

 protected:
  bool InitializeLevel() override;

 private:
  View view;
  std::vector<int> placedPositionsIndex;
  std::vector<int> claimedOrnaments;
};

}  // namespace peel
