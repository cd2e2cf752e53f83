#pragma once

#include <optional>
#include <vector>

#include "core/enums.h"
#include "engine/tween/tween.h"

namespace peel {

class GameController;
class StickerUI;

/// Decides which sticker each card of the tray shows, and when. A card is spent (`IsFilled`) from
/// the placing of its sticker until it is dealt again, and so is one that is left empty.
class StickerTray {
 public:
  using Cards = std::vector<Ref<StickerUI>>;

  explicit StickerTray(GameController& level) : level(level) {}

  SpawnMode GetSpawnMode() const { return spawnMode; }
  void SetSpawnMode(SpawnMode mode) { spawnMode = mode; }

  /// `dummyCards` are the second row, through which the Reverse mechanic deals a group.
  void SetCards(Cards newCards, Cards newDummyCards = {});
  /// Hands the cards' gestures to the level.
  void BindCards();
  /// The stickers that Immediate dealing goes through, from the first again; by default all, by
  /// index. Those that are placed are passed over; in a given order, those whose slots are hidden
  /// wait until they show.
  void SetDealingOrder(std::vector<int> stickerIndexes);

  /// In their order on screen.
  const Cards& StickerUIs() const { return cards; }
  StickerUI& Card(int stickerUIIndex) const;
  /// The first card that is not spent, or the one of those with this sticker; else empty.
  Ref<StickerUI> FirstOpenCard() const;
  Ref<StickerUI> OpenCardOf(int stickerIndex) const;

  /// The first deal.
  void SetupSimulation();
  /// Immediate dealing: gives each spent card the next sticker.
  void SpawnStickersUIImmediate(bool isFirstSpawn);
  /// Dealing in groups: brings the next group once this one is used up.
  void HandleSpawnStickersUI();
  /// Open cards go first, in dealing order, and spent ones are emptied.
  void SortStickerUI();

  /// The looks of a card whose sticker is still to do, and of one that is done. In the Reverse
  /// mechanic the first is the silhouette, and makes the sticker on the page touchable.
  void ShowStickerUI(StickerUI& card) const;
  void HideStickerUI(StickerUI& card) const;

 private:
  void Deal(StickerUI& card, int stickerIndex) const;
  std::optional<int> TakeNextSticker();
  std::optional<int> FirstOpenGroup(int from) const;
  void SpawnStickersUI(const Cards& row, int firstIndex);
  void HandleScaleOutbackStickerUIList(int firstIndex);
  void MigrateDummyToRealStickerUIListByScaleOutback();
  void PopIn(StickerUI& card, bool isDone) const;
  void SetTouchable(int stickerIndex, bool isTouchable) const;

  GameController& level;
  SpawnMode spawnMode = SpawnMode::Normal;
  Cards cards;
  Cards dummyCards;
  std::optional<std::vector<int>> dealingOrder;
  size_t nextInOrder = 0;
  /// Stickers of the order that were passed while their slots were hidden, in that order.
  std::vector<int> heldBack;
  bool isHoldingBackHidden = false;
  int groupEnd = 0;
  Sequence sequenceSpawnStickersUI;
};

}  // namespace peel
