/*
 * Drives the money-built city from saved record to finished gift. Begin works out the current city
 * from the record and starts LoadLevel, which waits for the download, creates the book and
 * restores its buildings. Each purchase arrives through OnStickerUpgrade and is saved; a building
 * at its top level raises stickerMaxLevelCount, and when that reaches the number of buildings
 * OnWin offers the gift. ClaimReward then marks the city as claimed, and
 * OnFinishedShowReward_Reload runs Begin again for the next one. The record is static and shared,
 * while the book, the counter and currentLevel belong to the instance and are valid only for the
 * city that Begin last loaded.
 */
#include "collections/city/building_controller.h"

#include <algorithm>

#include "collections/city/building_money_controller.h"
#include "collections/city/city_book_loader.h"
#include "collections/city/city_early_controller.h"
#include "collections/city/city_missions.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "collections/collection_event_popup_ui_helper.h"
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack_so.h"
#include "core/levels/level.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/random.h"
#include "engine/routine/waits.h"
#include "events/daily_reward/daily_reward_ui_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/game_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/sound_controller.h"
#include "store/collection_event/collection_event_popup.h"
#include "store/live_ops/balancy_manager.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/progressive_offer_popup.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

/// Looks among the live-ops popups, hidden ones included.
template <class Popup>
bool IsOfferPopupShowing() {
  const Ref<OfferGroupPopupUIController> popups = OfferGroupPopupUIController::Instance();
  // A missing popup container counts as not showing, so a WaitWhile on this function ends at once
  // instead of hanging.
  if (!popups) return false;
  const Popup* popup = popups->GetNode().FindInChildren<Popup>(Search::IncludeInactive);
  return popup && popup->IsPopupShowing();
}

}  // namespace

// The rewards are kept by reference, so they must outlive the controller.
BuildingController::BuildingController(Node& bookParent, const CityRewards& rewards)
    : bookParent(&bookParent), rewards(rewards) {}

// ---- The saved record

void BuildingController::LoadBuildingInfo() {
  if (UserData::HasBuildingInfo()) buildingInfo = UserData::LoadBuildingInfo();
}

// Unlike LoadBuildingInfo, this drops the old copy when the store has no record, so progress from
// before the restore can't linger in memory.
void BuildingController::ReloadBuildingInfo() {
  buildingInfo = UserData::HasBuildingInfo() ? UserData::LoadBuildingInfo() : BuildingInfo();
}

void BuildingController::OnDeleteAccount() { buildingInfo = BuildingInfo(); }

bool BuildingController::HasAnyProgression() {
  // Both tests are needed. A city in progress shows only in the level list, where -1 means not
  // bought, and a finished city shows only in completedLevel, because SaveBuildingInfo empties the
  // list on a win.
  return buildingInfo.completedLevel > 0 ||
         std::ranges::any_of(buildingInfo.stickerLevelIndexList,
                             [](int level) { return level >= 0; });
}

int64_t BuildingController::CompletedLevel() {
  return UserData::HasBuildingInfo() ? UserData::LoadBuildingInfo().completedLevel : 0;
}

// A finished city stays current until its gift is claimed: completed 2 with claimed 1 gives city
// 2, and completed 2 with claimed 2 gives city 3. A new record, 0 and 0, gives city 1. The
// saturating add keeps a huge saved number from overflowing.
int64_t BuildingController::CurrentLevelOf(const BuildingInfo& record) {
  const int64_t completed = std::max<int64_t>(record.completedLevel, 0);
  const int64_t current = record.claimedCompletedLevelReward >= completed
                              ? SaturatingAdd<int64_t>(completed, 1)
                              : completed;
  // After the last city the result stays there: with five cities, completed 5 and claimed 5 give
  // 6, clamped to 5. The upper bound is at least 1 because std::clamp needs its low bound not to
  // exceed its high one.
  return std::clamp<int64_t>(current, 1, std::max<int64_t>(MaxLevel(), 1));
}

bool BuildingController::HasUpgradedAnyBuilding() {
  if (CurrentLevelOf(buildingInfo) > 1) return true;
  return std::ranges::any_of(buildingInfo.stickerLevelIndexList,
                             [](int level) { return level >= 0; });
}

// This flag and the two below live in SecurePrefs, apart from the building record, so
// ReloadBuildingInfo and OnDeleteAccount leave them as they are.
bool BuildingController::HasGivenStartingMoney() {
  return SecurePrefs::GetBool(PrefsGiveStartingMoney);
}
void BuildingController::SetHasGivenStartingMoney(bool value) {
  SecurePrefs::SetBool(PrefsGiveStartingMoney, value);
}
bool BuildingController::HasSeenTutorialBuilding() {
  return SecurePrefs::GetBool(PrefsHasSeenTutorialBuilding);
}
void BuildingController::SetHasSeenTutorialBuilding(bool value) {
  SecurePrefs::SetBool(PrefsHasSeenTutorialBuilding, value);
}
bool BuildingController::HasEnteredLevelPreviously() {
  return SecurePrefs::GetBool(PrefsHasEnteredLevelPreviously);
}
void BuildingController::SetHasEnteredLevelPreviously(bool value) {
  SecurePrefs::SetBool(PrefsHasEnteredLevelPreviously, value);
}

bool BuildingController::IsLinearFTUE() {
  // The menu and the puzzle game each hold their own snapshot of this setting; whether the menu
  // exists decides which one answers.
  return MainMenuUIController::Instance() ? MenuSnapshots::IsLinearFTUEEnabledOnStart()
                                          : GameController::IsLinearFTUEEnabledOnStart();
}

bool BuildingController::IsCityEarly() {
  return MenuSnapshots::MetaIntroModeOnStart() == MetaIntroMode::CityEarly;
}

int64_t BuildingController::MaxLevel() {
  return IsLinearFTUE() ? MaxLevelProgression : LevelMode::Building.Chapter().LevelCount();
}

const LevelMode& BuildingController::CurrentLevelMode() { return LevelMode::Building; }

// ---- Derived values

bool BuildingController::HasWin() const {
  // stickerMaxLevelCount is a running counter, not a fresh count, so the answer is right only
  // after LoadLevelInfoStickers has filled it for this book.
  return book && stickerMaxLevelCount >= static_cast<int>(book->StickerSetCount());
}

bool BuildingController::IsActive() const {
  const Ref<MainMenuUIController> menu = MainMenuUIController::Instance();
  return menu && menu->View().pageBuilding && menu->View().pageBuilding->IsSelected();
}

int BuildingController::StickerUpgradesSumCount() const {
  int sum = 0;
  if (book) {
    for (const BookBuilding::StickerSet& set : book->StickerSets()) {
      // Level indexes start at -1 for not bought, so adding 1 turns them into purchases: levels
      // -1, 0 and 2 count as 0 + 1 + 3 = 4.
      sum += set.stickerBuilding->StickerLevelIndex() + 1;
    }
  }
  return sum;
}

int BuildingController::StickerUpgradesMaxSumCount() const {
  int sum = 0;
  if (book) {
    for (const BookBuilding::StickerSet& set : book->StickerSets()) {
      sum += static_cast<int>(set.stickerUpgrades.size());
    }
  }
  return sum;
}

int BuildingController::StickerUpgradeAvailableCount() const {
  if (!book) return 0;
  return static_cast<int>(std::ranges::count_if(
      book->StickerSets(), [](const auto& set) { return set.stickerBuilding->CanUpgrade(); }));
}

int BuildingController::GetBuildingUpgradedToMaxCount() const {
  if (!book) return 0;
  return static_cast<int>(std::ranges::count_if(
      book->StickerSets(), [](const auto& set) { return set.stickerBuilding->IsMaxLevel(); }));
}

Ref<StickerBuilding> BuildingController::GetStickerBuilding(int index) const {
  // The negative test comes before the cast, which would turn -1 into a huge unsigned index.
  if (!book || index < 0 || static_cast<size_t>(index) >= book->StickerSetCount()) return {};
  return book->StickerSets()[static_cast<size_t>(index)].stickerBuilding;
}

const GachaPackSO& BuildingController::LinearFTUECurrentLevelBuildingCompletionReward() const {
  // Cities count from 1 and the reward table from 0, so city 3 reads entry 2. The clamp keeps a
  // city beyond the table on its last entry.
  const auto city = static_cast<size_t>(std::clamp<int64_t>(currentLevel, 1, CityRewards::Cities));
  return *rewards.linearBuildingCompletionRewards[city - 1];
}

std::string BuildingController::BuildingRewardIcon() const {
  if (IsCityEarly()) {
    const Ref<CityEarlyController> early = CityEarlyController::Instance();
    if (currentLevel <= 1) return early->SpriteBuildingCompletionReward();
    const auto city =
        static_cast<size_t>(std::clamp<int64_t>(currentLevel, 1, CityRewards::Cities));
    // Only a pack reward carries an icon of its own here; for another kind of reward the linear
    // flow's pack icon below is used.
    if (const auto* pack = early->BuildingCompletionsReward()[city - 1]->As<RewardGachaPackSO>()) {
      return pack->Pack().iconPack;
    }
  }
  return LinearFTUECurrentLevelBuildingCompletionReward().iconPack;
}

// ---- Start

void BuildingController::OnStart() { Begin(); }

// Runs at start and again for each next city. The counter must be back at zero before the book is
// restored, because restoring adds to it, and LoadLevelInfo must set currentLevel before the
// metadata is looked up.
void BuildingController::Begin() {
  if (!MenuSnapshots::IsCityEnabledOnStart()) return;
  StartRoutine(HandleFirstTimeSeeBuilding());
  // While this is false CheckRewardClaim does nothing, so opening the page during a load can't
  // offer a gift based on the previous city.
  isLevelReady = false;
  stickerMaxLevelCount = 0;
  stickersUpgradeCost = LinearFtueBuildingController::Instance()->StickersUpgradeCost();
  LoadLevelInfo();
  metadata = LevelMode::Building.LoadMetadata(currentLevel);
  // The connections outlast a change of city. Connecting again on the next Begin would save and
  // report each purchase twice.
  if (!hasAddedListeners) {
    hasAddedListeners = true;
    OnStickerUpgrade.Connect(this,
                             [this](StickerBuilding& building) { OnUpgradeSticker(building); });
    if (const Ref<MainMenuUIController> menu = MainMenuUIController::Instance()) {
      menu->View().pageBuilding->onSelected.Connect(this, [this] {
        CheckRewardClaim();
        SendMissionStartFirstEnterLevel();
      });
    }
  }
  StartRoutine(LoadLevel());
}

void BuildingController::LoadLevelInfo() {
  LoadBuildingInfo();
  currentLevel = CurrentLevelOf(buildingInfo);
  // The level store must agree with the record, whatever a restore or a damaged save left.
  const int64_t completed = std::min(buildingInfo.completedLevel, MaxLevel());
  // With completed 3, cities 1 to 3 are visited and those without a score are completed with score
  // 1. Cities that already have a score are left alone, so repeating this on every Begin changes
  // nothing.
  for (int64_t city = 1; city <= completed; ++city) {
    if (Level::GetScore(LevelMode::Building, city) <= 0) {
      Level::Complete(LevelMode::Building, city, 1, 0);
    }
  }
}

// Finishes only once a book has been created. Each failed attempt drops the cached city, asks for
// a new download, pauses and tries again.
Routine BuildingController::LoadLevel() {
  bool isReload = false;
  // The old book goes before the wait, so there is no book while the next city downloads and the
  // methods that read it must cope with null. isReload remembers that a book was replaced, which
  // the first load must not announce.
  if (book) {
    book->GetNode().Destroy();
    book = nullptr;
    isReload = true;
  }
  while (true) {
    co_await WaitUntil([this] {
      return DownloadController::Instance()->HasBeenCached(LevelMode::Building,
                                                           static_cast<int>(currentLevel));
    });
    BookBuilding* loaded =
        metadata ? InstantiateCityBook(metadata->remoteTemplateName, *bookParent, LinearCosts())
                 : nullptr;
    if (loaded) {
      // The cover runs its callback later, when the book may already be gone; the Ref lets the
      // callback notice that.
      const Ref<BookBuilding> ready(loaded);
      const Ref<LoadingController> loading = LoadingController::Instance();
      // A new cover is raised only when the city is on screen and no cover is up. Otherwise the
      // book is set up directly.
      if (IsActive() && loading && !loading->IsLoading()) {
        loading->Show(Callback<>(this, [this, ready, isReload] {
          if (!ready) return;
          SetUpBook(*ready);
          // Raised after SetUpBook, so listeners find the new book with its levels restored.
          // CheckRewardClaim also has to follow, since it needs isLevelReady and the filled
          // counter.
          if (isReload) OnLevelReload.Raise();
          CheckRewardClaim();
          LoadingController::Instance()->Hide();
        }));
      } else {
        SetUpBook(*loaded);
        if (isReload) OnLevelReload.Raise();
        CheckRewardClaim();
      }
      co_return;
    }
    // The cached copy gave no book, so it is removed before a fresh download is requested.
    DownloadController::Instance()->DeleteCache(LevelMode::Building,
                                                static_cast<int>(currentLevel));
    DownloadController::Instance()->InitiateDownloadCustomLevel(
        LevelMode::Building, static_cast<int>(currentLevel), false);
    co_await WaitSeconds(5);
  }
}

// An empty span means that the book keeps its own costs. That happens outside the linear flow,
// past city 5, or when the table is short: city 5 with four entries gets none. The span points
// into stickersUpgradeCost and is good only until Begin replaces that vector.
std::span<const int> BuildingController::LinearCosts() const {
  if (!IsLinearFTUE() || currentLevel > MaxLevelProgression ||
      static_cast<size_t>(currentLevel) > stickersUpgradeCost.size()) {
    return {};
  }
  return stickersUpgradeCost[static_cast<size_t>(currentLevel) - 1].value;
}

void BuildingController::SetUpBook(BookBuilding& loaded) {
  if (IsActive()) SendMissionStartFirstEnterLevel();
  // The book must be set before LoadLevelInfoStickers, which reads it without a null check, and
  // isLevelReady comes last so that it vouches for restored levels.
  book = &loaded;
  LoadLevelInfoStickers();
  isLevelReady = true;
}

void BuildingController::LoadLevelInfoStickers() {
  std::vector<BookBuilding::StickerSet>& sets = book->StickerSets();
  // completedLevel below currentLevel means the city is still being built, so the saved levels
  // apply. When they are equal, the city is finished and its saved list is empty, so every
  // building goes to its top level instead.
  if (buildingInfo.completedLevel < currentLevel) {
    const std::vector<int>& saved = buildingInfo.stickerLevelIndexList;
    // The saved list and the book may differ in length: buildings beyond the list stay unbought,
    // and surplus saved entries are ignored.
    for (size_t index = 0; index < std::min(saved.size(), sets.size()); ++index) {
      StickerBuilding& building = *sets[index].stickerBuilding;
      building.SetStickerLevelIndex(saved[index]);
      if (building.IsMaxLevel()) ++stickerMaxLevelCount;
    }
    return;
  }
  for (BookBuilding::StickerSet& set : sets) set.stickerBuilding->SetToMaxLevel();
  stickerMaxLevelCount = static_cast<int>(sets.size());
}

// ---- Purchases

void BuildingController::SaveBuildingInfo() {
  // In city 3 an unfinished save stores completed 2 and the level of each building; a finished one
  // stores completed 3 and an empty list. The claimed city is not touched here, which is how a
  // finished city is later recognised as unclaimed.
  const bool hasWin = HasWin();
  buildingInfo.completedLevel = hasWin ? currentLevel : currentLevel - 1;
  buildingInfo.stickerLevelIndexList.clear();
  if (!hasWin && book) {
    for (const BookBuilding::StickerSet& set : book->StickerSets()) {
      buildingInfo.stickerLevelIndexList.push_back(set.stickerBuilding->StickerLevelIndex());
    }
  }
  UserData::SaveLevelBuilding(buildingInfo);
}

void BuildingController::OnUpgradeSticker(StickerBuilding& building) {
  SaveBuildingInfo();
  const int index = building.StickerLevelIndex();
  const int last = static_cast<int>(building.StickerUpgrades().size()) - 1;
  const bool isLesson =
      IsLinearFTUE() && currentLevel == 1 && FTUEStickerBuilding().Get() == &building;
  // Reported once the upgrade is on disk. The top level is reported by OnStickerAchievedMaxLevel.
  Grant::AfterCommit([index, last, isLesson, sprite = building.BaseSprite()] {
    // With four levels, index 0 reports a start, index 1 reports step 2, and index 3 reports
    // nothing here. A building with a single level still reports its start, because index 0 is
    // tested first.
    if (index == 0) {
      CityMissions::BuildingStarted(sprite);
    } else if (index < last) {
      CityMissions::BuildingStep(sprite, index + 1);
    }
    // At the top level CompleteBuildingMission makes this call instead. The lesson's building in
    // the first city is left out below its top.
    if (index < last && !isLesson) UserData::GetAccumulatedConsumedMoney();
  });
}

void BuildingController::OnStickerAchievedMaxLevel(StickerBuilding& building) {
  // The counter goes up first because both HasWin and the save below depend on it.
  ++stickerMaxLevelCount;
  StartRoutine(CompleteBuildingMission(&building));
  if (IsLinearFTUE()) {
    PayBuildingReward();
  } else {
    // Without a building reward there is nothing to wait for, so the win is checked at once. In
    // the linear flow the check runs from the reward's callback.
    CheckHasWin();
  }
  // For the last building this is the save that records the city as finished, since HasWin is now
  // true.
  SaveBuildingInfo();
}

Routine BuildingController::CompleteBuildingMission(Ref<StickerBuilding> building) {
  // The name and score are copied before the wait, so nothing after it depends on the building
  // still existing.
  const std::string name = building->BaseSprite();
  const int score = building->StickerLevelIndex() + 1;
  co_await WaitFrames(2);
  CityMissions::BuildingCompleted(name, score);
  UserData::GetAccumulatedConsumedMoney();
}

void BuildingController::PayBuildingReward() {
  // The linear flow's pack is the default. In the early-city mode a pack reward replaces it, while
  // any other reward goes through the reward popup and returns early. Either way CheckHasWin is
  // passed on as a callback, so the city's gift follows the building's reward.
  const GachaPackSO* pack = &LinearFTUECurrentLevelBuildingCompletionReward();
  if (IsCityEarly()) {
    const auto city =
        static_cast<size_t>(std::clamp<int64_t>(currentLevel, 1, CityRewards::Cities));
    const RewardPtr& reward =
        CityEarlyController::Instance()->BuildingCompletionsReward()[city - 1];
    if (const auto* packReward = reward->As<RewardGachaPackSO>()) {
      pack = &packReward->Pack();
    } else {
      RewardPopupOptions options({reward});
      options.OnHideComplete = Callback<bool>(this, [this](bool) { CheckHasWin(); });
      RewardPopupController::Instance()->Show(options);
      Grant::AfterCommit([] { CityMissions::MaxUpgradeEconomy("city_max_upgrade"); });
      return;
    }
  }
  GachaCollectionsController::Instance()->GivePack(pack->PackType(),
                                                   Callback<>(this, [this] { CheckHasWin(); }));
  Grant::AfterCommit(
      [name = std::string(pack->PackType().packName)] { CityMissions::MaxUpgradeEconomy(name); });
}

// ---- Completion

void BuildingController::CheckHasWin() {
  if (HasWin()) OnWin();
}

void BuildingController::OnWin() {
  Level::Complete(LevelMode::Building, currentLevel, 1, 0);
  // Set before the commit callback runs, so a CheckRewardClaim in between can't draw and offer a
  // second gift.
  isRewardShowing = true;
  // The gift box opens once the upgrade that finished the city is on disk.
  Grant::AfterCommit([rewards = PollRewards()] {
    // The rewards were drawn when the callback was made, but the controller is looked up again
    // because it may be gone by the time the commit finishes.
    if (const Ref<BuildingController> city = Instance())
      city->OnShowCompletionReward.Raise(rewards);
  });
}

RewardList BuildingController::PollRewards() const {
  const auto city = static_cast<size_t>(std::clamp<int64_t>(currentLevel, 1, CityRewards::Cities));
  if (IsLinearFTUE()) {
    return IsCityEarly() ? CityEarlyController::Instance()->CityCompletionsReward()[city - 1].Poll()
                         : rewards.linearCityCompletionRewards[city - 1].Poll();
  }
  // Outside the linear flow a gift holds two rewards: the first or the second of the table,
  // depending on the draw, and always the third.
  const RewardPtr& first =
      Random::Shared().Value() > 0.5f ? rewards.rewards[0] : rewards.rewards[1];
  return {first, rewards.rewards[2]};
}

void BuildingController::ClaimReward() {
  // Inside the grant of the gift box's goods, the claimed city joins their save.
  Grant("the city's completion reward")
      .Give([this] {
        // Completed and claimed become equal, so CurrentLevelOf moves on: 2 and 2 give city 3. The
        // currentLevel member stays at the claimed city until Begin runs again.
        buildingInfo.completedLevel = currentLevel;
        buildingInfo.stickerLevelIndexList.clear();
        buildingInfo.claimedCompletedLevelReward = currentLevel;
        UserData::SaveLevelBuilding(buildingInfo);
        OnRewardClaimed.Raise();
        // Lets SendMissionStartFirstEnterLevel report the next city's start, which the flag would
        // otherwise suppress.
        SetHasEnteredLevelPreviously(false);
      })
      .Then([title = metadata ? metadata->title : std::string()] {
        CityMissions::CityCompleted(title);
      })
      .Commit();
}

void BuildingController::OnFinishedShowReward_Reload() {
  // Cleared before Begin, because the load ends in CheckRewardClaim, which returns early while
  // this is set.
  isRewardShowing = false;
  // After the last city there is nothing to load, so its finished book stays: with five cities, 5
  // + 1 > 5.
  if (currentLevel + 1 > MaxLevel()) return;
  LoadingController::Instance()->Show(Callback<>(this, [this] {
    // Begin comes first because it sets currentLevel to the next city; the money packs, shop and
    // menu are refreshed after that.
    Begin();
    if (const Ref<BuildingMoneyController> money = BuildingMoneyController::Instance()) {
      money->InitializeMoneyPacksReward();
    }
    OnMovedToNextCity.Raise();
    if (const Ref<ShopUIController> shop = ShopUIController::Instance()) {
      shop->RefreshMoneyPacks();
      shop->Refresh();
    }
    if (const Ref<MainMenuUIController> menu = MainMenuUIController::Instance()) {
      menu->RefreshMenuUIGachaCardCollection();
    }
    LoadingController::Instance()->Hide();
  }));
}

void BuildingController::CheckRewardClaim() {
  if (!IsActive() || !isLevelReady || isRewardShowing || !UserData::HasBuildingInfo()) return;
  // A city counts as finished by the live counter or by the record. Completed 2, claimed 1 in city
  // 2 offers the gift again after a restart. Completed 2, claimed 2 in city 3 offers nothing until
  // the counter reaches its threshold.
  const bool unclaimed = buildingInfo.claimedCompletedLevelReward < currentLevel;
  if (unclaimed && (stickerMaxLevelCount >= StickerMaxLevelCountToWin ||
                    buildingInfo.claimedCompletedLevelReward < buildingInfo.completedLevel)) {
    OnWin();
  }
}

void BuildingController::SendMissionStartFirstEnterLevel() {
  // The saved flag limits the report to once per city, although this runs on each visit to the
  // page.
  if (HasEnteredLevelPreviously()) return;
  CityMissions::CityStarted(metadata ? metadata->title : std::string());
  SetHasEnteredLevelPreviously(true);
}

// ---- Starting money

Routine BuildingController::HandleFirstTimeSeeBuilding() {
  const Ref<BalancyManager> liveOps = BalancyManager::Instance();
  // Begin starts this routine for every city; the saved flag ends it at once for a player who
  // already has the money.
  if (!liveOps || !liveOps->HasInitialized() || HasGivenStartingMoney()) co_return;
  co_await WaitFrames(3);
  if (IsLinearFTUE()) co_return;

  BigInteger amount = DefaultStartingMoneyAmount;
  // A player with at least five normal levels done gets the price of the first two cities: costs
  // of 3000 and 4500 give 7500. A city whose cost can't be read adds 0, and if the sum is 0 the
  // default amount stays.
  if (UserData::TotalCompletedNormalLevel() >= RequiredCompletedNormalLevel) {
    int64_t sum = 0;
    for (int64_t city = 1; city <= UpgradedBuildingLevelForEligiblePlayer; ++city) {
      const LevelMetadata* cityMetadata = LevelMode::Building.LoadMetadata(city);
      if (!cityMetadata) continue;
      sum += CityBookCostSum(cityMetadata->remoteTemplateName).value_or(0);
    }
    if (sum > 0) amount = sum;
  }
  co_await WaitWhile([] {
    const Ref<DailyRewardUIController> loginRewards = DailyRewardUIController::Instance();
    return loginRewards && loginRewards->IsShowing();
  });
  co_await WaitWhile(&IsOfferPopupShowing<ProgressiveOfferPopup>);
  co_await WaitWhile(&IsOfferPopupShowing<CollectionEventPopup>);
  // Then its turn among the popups that the menu opens by itself. It lasts until the money has
  // been handed over and the city's info popup that follows it has been closed.
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [] {
    const Ref<BuildingTutorialPopupInfoUIController> info =
        BuildingTutorialPopupInfoUIController::Instance();
    return !HasGivenStartingMoney() || !HasSeenTutorialBuilding() || (info && info->IsShowing());
  });
  // This only announces the amount. HasGivenStartingMoney is not set here, so the offer comes
  // again on a later start if the money was never handed over.
  OnStartingMoneyReady.Raise(amount);
}

}  // namespace peel
