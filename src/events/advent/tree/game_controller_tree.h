#pragma once

#include <vector>

#include "core/player/records.h"
#include "puzzle/game_controller.h"

namespace peel {

class AdventFloatingUI;
class ParticleSystem;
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

  /// The tree's own effects, which the scene makes.
  struct View {
    Ref<ParticleSystem> particleSnow;
    Ref<ParticleSystem> particleConfetti;
  };

  GameControllerTree(Stage& stage, View view);
  ~GameControllerTree() override;

  /// Whether an ornament may hang on that place at all.
  static bool FitsPlace(int stickerIndex, int slotIndex);

  /// The slot on which each ornament hangs, -1 for one that is not hung.
  const std::vector<int>& PlacedPositions() const { return placedPositionsIndex; }
  /// The ornaments claimed from the calendar, as read at the last refresh.
  const std::vector<int>& ClaimedOrnaments() const { return claimedOrnaments; }
  /// The tray's cards, one for each sticker of the book; those without an ornament are off.
  const std::vector<Ref<StickerUI>>& Cards() const { return cards; }

  /// The scene's advent button, to which the stars of each ornament fly.
  void SetAdventFloatingUI(Ref<AdventFloatingUI> button) { adventFloatingUI = button; }
  /// Hides the advent button once every prize of the milestone bar is claimed.
  void ShouldHideAdventFloating();

  bool IsShowingInGameUI() const override { return false; }

  void SaveLevel() override;
  void OnWin() override;
  void GoToMenu() override;
  void OnStickerClicked(int stickerIndex, int stickerUIIndex, Vec2 position) override;
  void OnStickerReleased(int stickerIndex, int stickerUIIndex, Vec2 position) override;
  void SpawnStickersUIImmediate(bool isFirstSpawn) override;
  void HandleSpawnStickersUI() override {}
  void SortStickerUI() override;
  void SetStickerSlotToFilledDirectly(StickerPiece& piece, int slotIndex) override;
  void SetStickerSlotToFilled(StickerPiece& piece, int slotIndex, bool animate) override;
  void HandleSecretGift(int) override {}
  void SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) override;
  void ResetIdle() override {}
  void PauseGame(const void*) override {}
  void UnpauseGame(const void*) override {}

 protected:
  void OnStart() override;
  void Update() override;

  bool InitializeLevel() override;
  void InitializeGeneralGameMechanic() override;
  void SetupSimulation() override {}
  void SetupStickerUI() override;
  void SetupStickers() override;

 private:
  Routine StartRoutineOfTree();
  Routine FinaleRoutine();
  /// One card for every sticker of the book, in a tray that scrolls from side to side.
  void InitializeBoardStickersUI();
  /// A new ornament was claimed: the tray is dealt again from the first.
  void RefreshBoardStickersUI();
  void SetupAdventUI();
  /// Hangs the saved ornaments back where they were, leaving in the tray any that cannot be.
  void RestoreOrnaments(const LevelTreeInfo& record);
  /// What both fills do first: the record, the piece on its place, and the place taken.
  void Hang(StickerPiece& piece, int slotIndex);
  /// The place that the piece in hand touches most nearly, if it may hang there.
  int FindDropPlace(int stickerIndex);
  bool IsPlaced(int stickerIndex) const;
  bool IsClaimed(int stickerIndex) const;
  void EnableFreePlaces() const;

  View view;
  Ref<AdventFloatingUI> adventFloatingUI;
  Ref<ScrollView> scrollRect;
  Ref<Node> stickerUIParentContent;
  std::vector<Ref<StickerUI>> cards;
  int spawnCursor = 0;
  std::vector<int> placedPositionsIndex;
  std::vector<int> claimedOrnaments;
};

}  // namespace peel
