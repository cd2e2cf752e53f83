#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/save/record.h"

// The records that the save keeps as JSON. Field names and their order are part of the save format.
// A list that a stored text lacks loads as an empty one.
namespace peel {

/// Keeps the first of each sticker index, and no negative one: a sticker is placed, bookmarked or
/// claimed once, so a list that names one twice counts it once.
void KeepDistinctStickers(std::vector<int>& stickers);
/// The same, without the stickers of `placed`: a placed sticker is no longer bookmarked.
void KeepDistinctStickers(std::vector<int>& stickers, const std::vector<int>& placed);

/// The board of a level, as the player left it.
struct LevelInfo {
  std::vector<int> placedStickers;  ///< In the order of placement.
  std::vector<int> bookmarkedStickers;
  int hintRVCount = 0;  ///< Power-ups taken for a rewarded video in this level.
  int compassRVCount = 0;
  int bookmarkRVCount = 0;
  std::vector<int> shuffledSpawnIndexList;  ///< This and the next three: weekly tournament only.
  int score = 0;
  float gameTimer = 0;
  int reviveCount = 0;
  Vec3 camPosition{0};
  float orthoSize = 0;

  void Describe(RecordFields& field) {
    field("placedStickers", placedStickers);
    field("bookmarkedStickers", bookmarkedStickers);
    field("hintRVCount", hintRVCount);
    field("compassRVCount", compassRVCount);
    field("bookmarkRVCount", bookmarkRVCount);
    field("shuffledSpawnIndexList", shuffledSpawnIndexList);
    field("score", score);
    field("gameTimer", gameTimer);
    field("reviveCount", reviveCount);
    field("camPosition", camPosition);
    field("orthoSize", orthoSize);
  }
  void Tidy() {
    KeepDistinctStickers(placedStickers);
    KeepDistinctStickers(bookmarkedStickers, placedStickers);
  }
};

/// The advent tree, on which an ornament may hang in any slot.
struct LevelTreeInfo {
  std::vector<int> placedStickers;
  std::vector<int> placedPositions;  ///< Each sticker's slot, or -1.
  std::vector<int> bookmarkedStickers;
  Vec3 camPosition{0};
  float orthoSize = 0;

  void Describe(RecordFields& field) {
    field("placedStickers", placedStickers);
    field("placedPositions", placedPositions);
    field("bookmarkedStickers", bookmarkedStickers);
    field("camPosition", camPosition);
    field("orthoSize", orthoSize);
  }
  void Tidy() {
    KeepDistinctStickers(placedStickers);
    KeepDistinctStickers(bookmarkedStickers, placedStickers);
  }
};

/// The progress of the city.
struct BuildingInfo {
  int64_t completedLevel = 0;
  std::vector<int> stickerLevelIndexList;  ///< Each building's upgrade; -1 before it is bought.
  int64_t claimedCompletedLevelReward = 0;

  void Describe(RecordFields& field) {
    field("completedLevel", completedLevel);
    field("stickerLevelIndexList", stickerLevelIndexList);
    field("claimedCompletedLevelReward", claimedCompletedLevelReward);
  }
};

/// What was claimed from the advent calendar.
struct AdventInfo {
  bool hasAdventLevelOpened = false;
  std::vector<int> claimedAdventOrnaments;
  std::vector<int64_t> claimedStamp;  ///< The time stamps of the claimed days.

  void Describe(RecordFields& field) {
    field("hasAdventLevelOpened", hasAdventLevelOpened);
    field("claimedAdventOrnaments", claimedAdventOrnaments);
    field("claimedStamp", claimedStamp);
  }
  void Tidy() { KeepDistinctStickers(claimedAdventOrnaments); }
};

/// How a player appears to others.
struct ProfileData {
  std::string displayName;
  std::string avatarId;
  std::string frameId;
  std::string updateTime;

  bool operator==(const ProfileData&) const = default;

  void Describe(RecordFields& field) {
    field("displayName", displayName);
    field("avatarId", avatarId);
    field("frameId", frameId);
    field("updateTime", updateTime);
  }
};

/// The cards and souvenirs that the player owns.
struct GachaInfo {
  struct CardCollectionData {
    std::string id;
    int64_t cityLevel = 0;
    int quantity = 0;
    bool isNew = false;
    int64_t linearLevel = 0;

    void Describe(RecordFields& field) {
      field("id", id);
      field("cityLevel", cityLevel);
      field("quantity", quantity);
      field("isNew", isNew);
      field("linearLevel", linearLevel);
    }
  };

  struct SpecialItemData {
    std::string id;
    int level = 0;
    int64_t cityLevel = 0;
    int64_t linearLevel = 0;
    int upgradeQuantity = 0;
    bool isNew = false;

    void Describe(RecordFields& field) {
      field("id", id);
      field("level", level);
      field("cityLevel", cityLevel);
      field("linearLevel", linearLevel);
      field("upgradeQuantity", upgradeQuantity);
      field("isNew", isNew);
    }
  };

  std::vector<CardCollectionData> collectedCards;
  std::vector<SpecialItemData> collectedSpecialItems;
  SpecialItemData equippedSpecialItem;  ///< Its id is empty when nothing is equipped.

  void Describe(RecordFields& field) {
    field("collectedCards", collectedCards);
    field("collectedSpecialItems", collectedSpecialItems);
    field("equippedSpecialItem", equippedSpecialItem);
  }
};

/// How far the equipped souvenir's counting perks have got.
struct PerksInfo {
  std::string lastEquippedSpecialItemId;
  int placedStickerCount = 0;
  int hintUsedCount = 0;
  int nextBoosterReward = 0;  ///< The number of a PowerupType; 0 until one is chosen.

  void Describe(RecordFields& field) {
    field("lastEquippedSpecialItemId", lastEquippedSpecialItemId);
    field("placedStickerCount", placedStickerCount);
    field("hintUsedCount", hintUsedCount);
    field("nextBoosterReward", nextBoosterReward);
  }
};

/// The tiers taken from a progressive offer, in the form that older saves hold.
struct TLOProgressInfo {
  int64_t expiredTimestamp = 0;
  int step = 0;

  void Describe(RecordFields& field) {
    field("expiredTimestamp", expiredTimestamp);
    field("step", step);
  }
};

/// The tiers taken from one run of a progressive offer.
struct TLOProgressInfoWithMissionId {
  int64_t expiredTimestamp = 0;
  int step = 0;
  int missionID = 0;
  int missionAttempt = 0;

  void Describe(RecordFields& field) {
    field("expiredTimestamp", expiredTimestamp);
    field("step", step);
    field("missionID", missionID);
    field("missionAttempt", missionAttempt);
  }
};

/// Which reward stands in for the keys of a progressive offer.
struct TLORewardReplacementInfo {
  int rewardKeyReplacementIndex = 0;
  int64_t expiredTimestamp = 0;

  void Describe(RecordFields& field) {
    field("rewardKeyReplacementIndex", rewardKeyReplacementIndex);
    field("expiredTimestamp", expiredTimestamp);
  }
};

/// The amount gathered and the tiers taken in one run of the collection event.
struct TLEProgressInfoWithMissionId {
  int progressAmount = 0;
  int missionID = 0;
  int step = 0;

  void Describe(RecordFields& field) {
    field("progressAmount", progressAmount);
    field("missionID", missionID);
    field("step", step);
  }
};

}  // namespace peel
