#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "collections/city/book_building.h"
#include "collections/city/city_rewards.h"
#include "collections/city/upgrade_costs.h"
#include "core/framework/scene_singleton.h"
#include "core/player/records.h"
#include "core/util/big_integer.h"
#include "engine/routine/task.h"

namespace peel {

class LevelMode;
struct GachaPackSO;
struct LevelMetadata;

/// The city that the player is building, one city at a time. It lives in the menu's scene: it
/// restores the current city from the saved record, loads its book, saves after every purchase,
/// pays what finished buildings and cities pay, and moves the player on to the next city once a
/// city's gift is claimed.
class BuildingController : public SceneSingleton<BuildingController> {
 public:
  static constexpr std::string_view PrefsGiveStartingMoney = "give_starting_money";
  static constexpr std::string_view PrefsHasSeenTutorialBuilding = "has_seen_tutorial_building";
  static constexpr std::string_view PrefsHasEnteredLevelPreviously = "has_entered_level_previously";
  static constexpr int64_t RequiredCompletedNormalLevel = 5;
  static constexpr int64_t UpgradedBuildingLevelForEligiblePlayer = 2;
  static constexpr int64_t DefaultStartingMoneyAmount = 1000;
  static constexpr int64_t MaxLevelProgression = 5;
  /// Finished buildings at which the gift box shows again, whatever the city holds.
  static constexpr int StickerMaxLevelCountToWin = 5;

  /// `bookParent` is where the city screen shows the book; `rewards` what the cities pay.
  BuildingController(Node& bookParent, const CityRewards& rewards);

  // ---- The saved record, shared by everyone for the whole run

  /// Copies the stored record, when there is one; else keeps the copy.
  static void LoadBuildingInfo();
  /// After a cloud restore: the copy becomes the stored record, or a new one when it has none.
  static void ReloadBuildingInfo();
  static void OnDeleteAccount();
  static const BuildingInfo& GetBuildingInfo() { return buildingInfo; }
  /// A city was finished, or a building bought.
  static bool HasAnyProgression();
  /// The highest city finished, from the store.
  static int64_t CompletedLevel();
  /// The city that the player is on, which a finished city stays until its gift is claimed.
  static int64_t CurrentLevelOf(const BuildingInfo& record);
  /// The player has gone beyond the first city, or bought a building in it.
  static bool HasUpgradedAnyBuilding();

  static bool HasGivenStartingMoney();
  static void SetHasGivenStartingMoney(bool value);
  static bool HasSeenTutorialBuilding();
  static void SetHasSeenTutorialBuilding(bool value);
  static bool HasEnteredLevelPreviously();
  static void SetHasEnteredLevelPreviously(bool value);

  /// Five in the linear flow, else as many as there are city books.
  static int64_t MaxLevel();
  static bool IsLinearFTUE();
  static bool IsCityEarly();

  // ---- The current city

  const LevelMetadata* Metadata() const { return metadata; }
  Ref<BookBuilding> Book() const { return book; }
  int64_t CurrentLevel() const { return currentLevel; }
  static const LevelMode& CurrentLevelMode();
  /// The book is loaded and its buildings restored.
  bool IsLevelReady() const { return isLevelReady; }

  bool HasCompletedAllAvailableLevel() const { return buildingInfo.completedLevel >= MaxLevel(); }
  bool HasClaimCurrentLevelReward() const {
    return buildingInfo.claimedCompletedLevelReward >= currentLevel;
  }
  bool HasWin() const;
  /// The city is on screen.
  bool IsActive() const;

  /// Purchases and upgrades done in this city, and the count at which it is finished.
  int StickerUpgradesSumCount() const;
  int StickerUpgradesMaxSumCount() const;
  /// Buildings that the player can afford to raise now.
  int StickerUpgradeAvailableCount() const;
  int GetBuildingUpgradedToMaxCount() const;
  int StickerMaxLevelCount() const { return stickerMaxLevelCount; }

  /// The second building, which the first city's lesson points at; null without one.
  Ref<StickerBuilding> FTUEStickerBuilding() const { return GetStickerBuilding(1); }
  Ref<StickerBuilding> GetStickerBuilding(int index) const;
  /// The pack that a finished building of this city pays in the linear flow.
  const GachaPackSO& LinearFTUECurrentLevelBuildingCompletionReward() const;
  /// The sprite path of what a finished building of this city pays, shown at the end of its bar.
  std::string BuildingRewardIcon() const;
  /// The upgrade costs of cities 1 to 5 in the linear flow, taken at start.
  const std::vector<StickerBuildingUpgradeCost>& StickersUpgradeCost() const {
    return stickersUpgradeCost;
  }

  /// A building was bought or raised; raised by the building itself.
  Signal<StickerBuilding&> OnStickerUpgrade;
  /// A new city's book replaced the previous one.
  Signal<> OnLevelReload;
  /// A button was tapped without the money for it: the city's money shop should open.
  Signal<> OnNeedMoney;
  /// The current city was finished: the gift box should show these rewards, call `ClaimReward`
  /// once they are claimed and `OnFinishedShowReward_Reload` once it has hidden.
  Signal<const RewardList&> OnShowCompletionReward;
  /// The current city's gift was claimed and saved.
  Signal<> OnRewardClaimed;
  /// The next city is loaded, and what money buys has been recomputed for it.
  Signal<> OnMovedToNextCity;
  /// A returning player who met the city late is owed this much money, once; the popup that
  /// hands it over sets HasGivenStartingMoney.
  Signal<const BigInteger&> OnStartingMoneyReady;

  /// Called by a building that has just reached its top level.
  void OnStickerAchievedMaxLevel(StickerBuilding& building);
  /// The rewards of the current city; outside the linear flow one of them is drawn.
  RewardList PollRewards() const;
  /// Records the current city's gift as claimed and saves.
  void ClaimReward();
  /// Moves on to the next city, if there is one, under the loading cover.
  void OnFinishedShowReward_Reload();
  /// Shows the gift again when the current city is finished and unclaimed.
  void CheckRewardClaim();

  /// Tells the controller whether the gift box shows, so that it is not asked twice.
  void SetIsRewardShowing(bool value) { isRewardShowing = value; }

 protected:
  void OnStart() override;

 private:
  void Begin();
  void LoadLevelInfo();
  Routine LoadLevel();
  /// The costs that replace the book's own, or none.
  std::span<const int> LinearCosts() const;
  void SetUpBook(BookBuilding& loaded);
  void LoadLevelInfoStickers();
  void OnUpgradeSticker(StickerBuilding& building);
  void SaveBuildingInfo();
  Routine CompleteBuildingMission(Ref<StickerBuilding> building);
  void PayBuildingReward();
  void CheckHasWin();
  void OnWin();
  void SendMissionStartFirstEnterLevel();
  Routine HandleFirstTimeSeeBuilding();

  static inline BuildingInfo buildingInfo;

  Ref<Node> bookParent;
  const CityRewards& rewards;
  const LevelMetadata* metadata = nullptr;
  int64_t currentLevel = 1;
  bool isLevelReady = false;
  bool hasAddedListeners = false;
  bool isRewardShowing = false;
  int stickerMaxLevelCount = 0;
  Ref<BookBuilding> book;
  std::vector<StickerBuildingUpgradeCost> stickersUpgradeCost;
};

}  // namespace peel
