#pragma once

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "online/server_manager.h"
#include "support/popup_test.h"

namespace peel {

/// The whole game, with the cards in reach. Level 1 names the first set in every progression.
class CardsTest : public PopupTest {
 protected:
  CardsTest() { Boot(); }
  ~CardsTest() override { GachaPack::Large.ResetPrice(); }

  static GachaCollectionsController& Cards() { return *GachaCollectionsController::Instance(); }
  static GachaRewardPopupUIController& Popup() { return *GachaRewardPopupUIController::Instance(); }

  /// Restores a save with that many copies of the first set, and its souvenir unless at level 0.
  static void Own(int copies, int itemLevel = 0, int upgradePoints = 0) {
    const GachaConfigSO& set = Cards().GetGachaConfig(1);
    GachaInfo record;
    for (const CardCollectionSO& card : set.cardCollectionSOList) {
      if (copies > 0)
        record.collectedCards.push_back({.id = card.id, .quantity = copies, .isNew = true});
    }
    if (itemLevel != 0) {
      record.collectedSpecialItems.push_back(
          {.id = set.specialItemSO.id, .level = itemLevel, .upgradeQuantity = upgradePoints});
    }
    UserData::SetGachaInfo(record);
    ServerManager::Instance()->onLoadSucceed.Raise();
  }
};

}  // namespace peel
