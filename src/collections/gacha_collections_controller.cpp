/*
 * Credits card packs, turns card sets into souvenirs, and equips and upgrades those, keeping the
 * saved record in step. A change edits the record in memory, saves it and then raises signals;
 * packs and upgrades do so through a grant, whose Give step edits and whose Then step follows the
 * save. The equipped souvenir is held twice, as a shared instance and as an entry in the record.
 * The setup rebuilds both from the stored record at start, after a server load and after an
 * account deletion.
 */
#include "collections/gacha_collections_controller.h"

#include <fmt/format.h>

#include "collections/city/building_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "collections/packs/held_counters.h"
#include "collections/packs/pack_roll.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "economy/reward_library.h"
#include "engine/base/random.h"
#include "level_ui/in_game_ui_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/menu_snapshots.h"
#include "online/server_manager.h"
#include "platform/orvo_analytics.h"
#include "shell/application/feature_flags.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "tutorials/getting_stuck_popup_controller.h"
#include "tutorials/tutorial_hint_controller.h"

namespace peel {
namespace {

PackCircumstances CircumstancesNow(bool isFromCityLevelCompletion) {
  return {.isHintKnown = GettingStuckPopupController::HasReceivedHint() ||
                         TutorialHintController::IsTutorialCompleted(),
          .isEconomyBoosted = PermanentNoAdsController::IsOn() && FeatureFlags::IsPremiumEnabled(),
          .followsLinearLevels = FeatureFlags::IsUseLinerLevelProgressionGacha(),
          .currentLinearLevel = LinearFtueBooksController::GetCurrentLinearLevel(),
          .completedLinearLevels = LinearFtueBooksController::TotalCompletedLinearLevels(),
          .completedCities = BuildingController::CompletedLevel(),
          .lastCity = BuildingController::MaxLevel(),
          .isFromCityLevelCompletion = isFromCityLevelCompletion,
          .isCityEarly = MenuSnapshots::MetaIntroModeOnStart() == MetaIntroMode::CityEarly};
}

// Money and keys take the flag; a reward of another kind is claimed the same way whether silent or
// not.
void Claim(const RewardSO& reward, bool isSilent) {
  if (const auto* money = reward.As<RewardMoneySO>()) return money->Claim(isSilent);
  if (const auto* keys = reward.As<RewardKeySO>()) return keys->Claim(isSilent);
  reward.Claim();
}

/// What a full set yields once its souvenir is at the top level.
RewardPtr DrawSparePowerUp() {
  // A draw of 0.2 gives a compass, 0.5 a hint, and 0.66 or more a bookmark.
  const float draw = Random::Shared().Value();
  if (draw < 0.33f) return RewardLibrary::Compass();
  return draw < 0.66f ? RewardLibrary::Hint() : RewardLibrary::Bookmark();
}

// Rewards count as alike when their icons match: amounts 1 and 2 become one entry of 3. The sum
// goes into a copy, so a reward that is also held elsewhere keeps its amount.
void MergeByIcon(RewardList& rewards, const RewardPtr& added) {
  for (RewardPtr& reward : rewards) {
    if (reward->IconRewardItem() != added->IconRewardItem()) continue;
    reward = RewardSO::CopyRewardWithNewAmount(*reward,
                                               SaturatingAdd(reward->Amount(), added->Amount()));
    return;
  }
  rewards.push_back(added);
}

void ReportExchange(std::string name, AnalyticsProduct spent, std::string location) {
  EconomyReport report;
  report.purchaseName = std::move(name);
  report.spentProducts = std::move(spent);
  report.receivedProducts = UserData::GetAccumulatedProducts(true);
  report.purchaseLocation = std::move(location);
  OrvoAnalytics::EconomyEvent(report);
}

}  // namespace

bool GachaCollectionsController::IsLinearFtueEnabled() { return UserData::IsLinearFtueEnabled(); }

// ---- The saved record

void GachaCollectionsController::OnStart() {
  // A later load runs the setup again, so the loaded record replaces the one adopted below.
  ServerManager::Instance()->onLoadSucceed.Connect(
      this, &GachaCollectionsController::SetupCardCollectionsInfo);
  StartRoutine(WatchVideoWindow());
  SetupCardCollectionsInfo();
}

// Checks first and waits afterwards, so a window that is already over is renewed as soon as the
// routine runs. The loop has no exit of its own.
Routine GachaCollectionsController::WatchVideoWindow() {
  while (true) {
    // A window that was never started counts as long past.
    if (GachaPack::Small.RVCooldownOffset() <= 0) GachaPack::Small.RefreshRV();
    co_await WaitRealSeconds(1);
  }
}

void GachaCollectionsController::SetupCardCollectionsInfo() {
  // The old instance is dropped before the new record is adopted, but whether there was one is
  // remembered, so that listeners hear of the loss at the end.
  const bool wasEquipped = std::exchange(equippedSpecialItem, nullptr) != nullptr;
  Adopt(UserData::LoadGachaInfo());
  // The saved id counts only if a set still has that souvenir. Equipping saves and raises the
  // signal itself, hence the early return.
  if (const GachaConfigSO* set = FindSetOfItem(gachaInfo.equippedSpecialItem.id)) {
    EquipSpecialItem(SpecialItemInstances().at(set->specialItemSO.type));
    return;
  }
  Save();
  if (wasEquipped) OnEquipSpecialItem.Raise(nullptr);
}

void GachaCollectionsController::Save() {
  // The record names the equipped souvenir by a copy of its entry, which must not fall behind.
  if (const ItemData* entry = FindCollectedSpecialItem(gachaInfo.equippedSpecialItem.id)) {
    gachaInfo.equippedSpecialItem = *entry;
  }
  UserData::SetGachaInfo(gachaInfo);
}

void GachaCollectionsController::DeleteAccount() {
  // The record goes first, because the setup reads it back from UserData.
  UserData::DeleteGachaInfo();
  GachaPack::Small.RefreshRV();
  SetupCardCollectionsInfo();
}

// ---- Packs

void GachaCollectionsController::GivePack(const GachaPack& pack, Callback<> onPopupHide,
                                          bool isSilent, bool isFromCityLevelCompletion) {
  // What the draw gave, filled as the pack is given and shown once it is on disk.
  struct Draw {
    std::vector<GachaCard> cards;
    RewardList additionalRewards;
  };
  // Shared by both steps, because the second may run after this call has returned, when the pack
  // joins another grant. The pack is kept by address and must live until then. The Give step
  // captures by reference, so it has to run before this call returns.
  const auto draw = std::make_shared<Draw>();
  Grant(fmt::format("a {} card pack", pack.packName))
      .Give([&] {
        // Counters are held before the first claim, and onHide below releases them with the same
        // flag.
        HoldCountersForPack(isSilent);
        // The whole pack is rolled before anything in it is credited, so the roll sees the album
        // as it was before the pack.
        const PackRoll roll =
            RollPack(pack, *this, CircumstancesNow(isFromCityLevelCompletion), Random::Shared());
        draw->additionalRewards.push_back(roll.money);
        Claim(*roll.money, isSilent);
        for (const CardCollectionSO* card : roll.cards) {
          draw->cards.push_back(CreditCard(*card, isSilent));
        }
        if (roll.bonus) {
          Claim(*roll.bonus, isSilent);
          draw->additionalRewards.push_back(roll.bonus);
        }
        Save();
      })
      .Then([this, kind = &pack, draw, onPopupHide, isSilent] {
        OnGivePack.Raise();
        OnCardCollectionChange.Raise();
        const auto onHide = [isSilent, onPopupHide] {
          ReleaseCountersAfterPack(isSilent);
          onPopupHide();
        };
        // A purchase may be completed between two scenes, when there is nowhere to open it.
        const auto popup = GachaRewardPopupUIController::Instance();
        // Without a popup nothing would ever call onHide, so it runs at once: the counters are
        // released and the caller still gets its callback.
        if (!popup) return onHide();
        popup->Show(*kind, draw->cards, draw->additionalRewards, {this, onHide});
      })
      .Commit();
}

GachaCard GachaCollectionsController::CreditCard(const CardCollectionSO& card, bool isSilent) {
  // The lookup must come before AddCard, or a first copy would be marked as a duplicate.
  GachaCard drawn{.data = &card, .isDuplicated = FindCollectedCard(card.id) != nullptr};
  // A compensated card is paid out in money instead, and is added neither to the album nor to the
  // tally in UserData.
  if (IsCompensateCardCollection(card)) {
    drawn.compensation =
        RewardSO::Multiply(*RewardLibrary::Money(), PackOdds::Get().compensationMoney);
    Claim(*drawn.compensation, isSilent);
  } else {
    AddCard(card);
    UserData::AddGachaCard(card.displayName);
  }
  return drawn;
}

bool GachaCollectionsController::TryBuyPack(const GachaPack& pack, Callback<> onPopupHide) {
  // Decided before the grant and carried into the report, which runs only after the save.
  std::string location = InGameUIController::Instance() ? "ingame_shop" : "menu_shop";
  // The pack's own grant joins this one, so the keys and the cards are saved together.
  return Grant(fmt::format("the purchase of a {} card pack", pack.packName))
      .Take(Currency::Keys, pack.keysPrice)
      .Give([&] { GivePack(pack, std::move(onPopupHide)); })
      .Then([name = std::string(pack.packName), location = std::move(location)] {
        ReportExchange(name, UserData::GetAccumulatedConsumedKeys(), location);
      })
      .Commit();
}

// ---- Souvenirs

void GachaCollectionsController::EquipSpecialItem(std::shared_ptr<const SpecialItem> item) {
  equippedSpecialItem = std::move(item);
  gachaInfo.equippedSpecialItem = {};
  // Only the id is set here; Save copies the rest of the entry when the souvenir is among the
  // collected ones.
  if (equippedSpecialItem) gachaInfo.equippedSpecialItem.id = equippedSpecialItem->data.id;
  Save();
  OnEquipSpecialItem.Raise(equippedSpecialItem.get());
}

// Takes one copy of each card in the set. The caller must have checked that the set is full, since
// the entries are used without a null test. An entry that reaches 0 is left in place.
void GachaCollectionsController::DecrementCardQuantities(const GachaConfigSO& set) {
  for (const CardCollectionSO& card : set.cardCollectionSOList) {
    UserData::ConsumeGachaCard(card.displayName, 1);
    CardData& entry = *FindCollectedCard(card.id);
    entry.isNew = false;
    --entry.quantity;
  }
}

bool GachaCollectionsController::ConvertToSpecialItem(int64_t level, RewardPtr& compensatedReward) {
  // Cleared on each call, so a caller that reuses the pointer, as AutoConvertSpecialItem does,
  // cannot count the previous reward again.
  compensatedReward = nullptr;
  if (!IsAllCardsCollected(level)) return false;
  const GachaConfigSO& set = GetGachaConfig(level);
  const SpecialItemSO& item = set.specialItemSO;
  DecrementCardQuantities(set);
  // The cards are spent in all three cases: at the top level for a power-up, for a souvenir
  // already owned as one more upgrade point, and otherwise for a new entry at level 1.
  if (IsSpecialItemMaxLevel(level)) {
    compensatedReward = DrawSparePowerUp();
  } else if (ItemData* entry = FindCollectedSpecialItem(item.id)) {
    entry->upgradeQuantity = SaturatingAdd(entry->upgradeQuantity, 1);
  } else {
    gachaInfo.collectedSpecialItems.push_back({.id = item.id,
                                               .level = 1,
                                               .cityLevel = item.cityLevel,
                                               .linearLevel = item.linearLevel,
                                               .isNew = true});
  }
  UserData::AddSpecialItem(item.displayName);
  Save();
  OnSpecialCardConvert.Raise();
  OnCardCollectionChange.Raise();
  return true;
}

int GachaCollectionsController::AutoConvertSpecialItem(int64_t level,
                                                       RewardList& compensatedRewards) {
  compensatedRewards.clear();
  int count = 0;
  // Each pass spends one copy of every card, so the scarcest card sets the count: cards held 3, 2
  // and 5 times give two conversions. The call that fails ends the loop without raising the count.
  for (RewardPtr reward; ConvertToSpecialItem(level, reward); ++count) {
    if (reward) MergeByIcon(compensatedRewards, reward);
  }
  // One report covers the conversions of this call together, and waits for a commit.
  Grant::AfterCommit([name = GetGachaConfig(level).specialItemSO.displayName] {
    ReportExchange(name, UserData::GetAccumulatedConsumedGachaCards(true),
                   "popup_convert_souvenir");
  });
  return count;
}

void GachaCollectionsController::UpgradeSpecialItem(int64_t level) {
  if (!CanUpgradeSpecialItem(level)) return;
  SpecialItem& item = *GetSpecialItemInstance(level);
  // Copied before the upgrade, because the price depends on the item's level, which the Give step
  // raises.
  const SpecialItem::UpgradeConfig cost = item.UpgradeConfiguration();
  // The money and the points it takes, and the level it gives, are saved together.
  Grant("an upgrade of " + item.data.displayName)
      .Take(Currency::Money, cost.price)
      .Give([&] {
        // The saved entry and the live instance each keep a level, so both are raised in this
        // step; changing one alone would leave them a level apart. Points beyond the price are
        // kept: 5 held and 3 required leave 2.
        ItemData& entry = *FindCollectedSpecialItem(item.data.id);
        ++entry.level;
        entry.upgradeQuantity -= cost.requiredQuantity;
        UserData::ConsumeSpecialItem(item.data.displayName, cost.requiredQuantity);
        UserData::AddSpecialItem(item.data.displayName);
        item.Upgrade();
        Save();
      })
      .Then([this, name = item.data.displayName] {
        ReportExchange("upgrade_" + name,
                       UserData::GetAccumulatedConsumedProductToUpgradeSpecialItems(),
                       "popup_city_cards");
        OnSpecialItemUpgrade.Raise();
        OnCardCollectionChange.Raise();
      })
      .Commit();
}

}  // namespace peel
