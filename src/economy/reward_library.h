#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "economy/reward_so.h"

namespace peel {

class JsonReader;

/// Reads rewards from data files, and holds the named ones that several features share.
///
/// A reward is written as a shared reward's name, as a list, which is a bundle, or as one of
///
///     {"keys": 5}  {"money": 100}  {"crowns": 3}  {"hint": 1}  {"compass": 1}  {"bookmark": 1}
///     {"commonPack": 1}  {"rarePack": 1}  {"epicPack": 1}  {"cosmetic": "frame_gold"}
///     {"noAdsHours": 24}  {"noAdsForever": true}  {"random": [{"chance": 3, "reward": ...}]}
///
/// each with an optional sprite path under "icon", and another under "iconPopUp". Bad data throws
/// DataError.
class RewardLibrary {
 public:
  /// That of the game's content, read on first use.
  static const RewardLibrary& Get();

  /// `named` maps names to rewards, each of which may use the names above it.
  explicit RewardLibrary(const JsonReader& named);

  std::shared_ptr<RewardSO> Read(const JsonReader& data) const;
  /// The same, but anything other than a bundle is refused.
  std::shared_ptr<RewardBundleSO> ReadBundle(const JsonReader& data) const;
  /// Reads each item of a list.
  RewardList ReadList(const JsonReader& list) const;

  /// Throws std::out_of_range for an unknown name.
  const std::shared_ptr<RewardSO>& Named(std::string_view name) const;

  /// One of each, for RewardSO::Multiply.
  static RewardPtr Hint() { return Get().Named("rewardHint"); }
  static RewardPtr Compass() { return Get().Named("rewardCompass"); }
  static RewardPtr Bookmark() { return Get().Named("rewardBookmark"); }
  static RewardPtr Money() { return Get().Named("rewardMoney"); }
  static RewardPtr Keys() { return Get().Named("rewardKeys"); }
  static RewardPtr GachaPackCommon() { return Get().Named("rewardGachaPackCommon"); }
  static RewardPtr GachaPackRare() { return Get().Named("rewardGachaPackRare"); }

 private:
  std::shared_ptr<RewardSO> ReadSingle(const JsonReader& data) const;
  std::shared_ptr<RewardSO> ReadKind(std::string_view kind, const JsonReader& value) const;
  std::shared_ptr<RewardSO> ReadRandom(const JsonReader& entries) const;

  std::map<std::string, std::shared_ptr<RewardSO>, std::less<>> rewards;
};

}  // namespace peel
