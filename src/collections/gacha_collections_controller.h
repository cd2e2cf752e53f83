#pragma once

#include "collections/cards/card_album.h"
#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"

namespace peel {

class GachaPack;

/// Owns the player's cards and souvenirs, and makes every change to them. Each change is written to
/// the save store before its signals are raised.
class GachaCollectionsController : public SceneSingleton<GachaCollectionsController>,
                                   public CardAlbum {
 public:
  explicit GachaCollectionsController(GachaCatalogue catalogue) : CardAlbum(std::move(catalogue)) {}

  /// Null when nothing is equipped.
  static std::shared_ptr<const SpecialItem> EquippedSpecialItem() {
    return Instance() ? Instance()->equippedSpecialItem : nullptr;
  }
  static bool HasEquippedSpecialItem() { return EquippedSpecialItem() != nullptr; }
  /// As it was when the open level, or else the menu, started.
  static bool IsLinearFtueEnabled();
  static bool CanApplySpecialItemPerks() {
    return HasEquippedSpecialItem() && IsLinearFtueEnabled();
  }
  /// Those of the equipped souvenir while they apply, and otherwise none.
  static Perks ActivePerks() {
    return CanApplySpecialItemPerks() ? EquippedSpecialItem()->perks : Perks();
  }

  // ---- Packs

  /// Draws and credits a pack as one grant, then has the player open it: the cards, money and bonus
  /// are on disk before the popup opens. Given inside another grant it joins that grant's save, and
  /// the popup follows that save. `isSilent` leaves the money and key counters alone.
  void GivePack(const GachaPack& pack, Callback<> onPopupHide = {}, bool isSilent = false,
                bool isFromCityLevelCompletion = false);
  /// False, and nothing changes, when the player has too few keys. The keys and the pack are saved
  /// together, and the purchase is reported after that save.
  bool TryBuyPack(const GachaPack& pack, Callback<> onPopupHide = {});

  // ---- Souvenirs

  /// Null unequips.
  void EquipSpecialItem(std::shared_ptr<const SpecialItem> item);
  void UnequipSpecialItem() { EquipSpecialItem(nullptr); }

  /// Turns one full set into its souvenir, or into an upgrade point for it. At the top level it
  /// yields a power-up instead, which the caller claims. False without a full set.
  bool ConvertToSpecialItem(int64_t level, RewardPtr& compensatedReward);
  /// Converts every full set held and answers how many; like power-ups are merged.
  int AutoConvertSpecialItem(int64_t level, RewardList& compensatedRewards);
  /// Does nothing unless CanUpgradeSpecialItem.
  void UpgradeSpecialItem(int64_t level);

  void Save();
  /// After the save store was emptied.
  void DeleteAccount();

  /// With null when it was unequipped.
  Signal<const SpecialItem*> OnEquipSpecialItem;
  Signal<> OnSpecialCardConvert;
  Signal<> OnSpecialItemUpgrade;
  Signal<> OnCardCollectionChange;
  Signal<> OnGivePack;

 private:
  void OnStart() override;
  void SetupCardCollectionsInfo();
  Routine WatchVideoWindow();
  void DecrementCardQuantities(const GachaConfigSO& set);
  GachaCard CreditCard(const CardCollectionSO& card, bool isSilent);

  std::shared_ptr<const SpecialItem> equippedSpecialItem;
};

}  // namespace peel
