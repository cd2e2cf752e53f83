#pragma once

#include <cstdint>
#include <string_view>

#include "engine/base/signal.h"

namespace peel {

/// A kind of card pack, with its price and its daily allowance of videos. There are exactly three.
class GachaPack {
 public:
  static GachaPack Small;
  static GachaPack Medium;
  static GachaPack Large;

  GachaPack(const GachaPack&) = delete;
  bool operator==(const GachaPack& other) const { return this == &other; }

  /// A price lasts until the game closes; 0 makes the pack free.
  void SetPrice(int price) { keysPrice = price; }
  void ResetPrice() { keysPrice = defaultKeysPrice; }

  // ---- Only for a kind that can be watched for

  /// The videos watched in the current window.
  int CurrRVCount() const;
  void SetCurrRVCount(int count);
  /// The window's end, in ticks of the server's clock; 0 before the first window.
  int64_t NextRVRefreshTimestamp() const;
  /// The seconds until then; negative once it has passed.
  int64_t RVCooldownOffset() const;
  /// Starts a new window of one day, with the whole allowance.
  void RefreshRV();

  const std::string_view packName;
  /// The money and the cards that it holds: from the first up to but without the second.
  const int minItemAmount;
  const int maxItemAmount;
  const int defaultKeysPrice;
  int keysPrice = defaultKeysPrice;
  /// 0 when it cannot be watched for.
  const int maxRVCount;
  Signal<> OnRVRefreshed;

 private:
  struct VideoAllowance {
    int maxCount;
    std::string_view prefsCount;
    std::string_view prefsRefreshTimestamp;
  };

  GachaPack(std::string_view name, int minItems, int maxItems, int price,
            VideoAllowance videos = {})
      : packName(name),
        minItemAmount(minItems),
        maxItemAmount(maxItems),
        defaultKeysPrice(price),
        maxRVCount(videos.maxCount),
        prefsRvCount(videos.prefsCount),
        prefsRvRefreshTimestamp(videos.prefsRefreshTimestamp) {}

  const std::string_view prefsRvCount;
  const std::string_view prefsRvRefreshTimestamp;
};

inline GachaPack GachaPack::Small{
    "gacha_common",
    3,
    5,
    5,
    {6, "prefs_small_pack_rv_count", "prefs_small_pack_rv_refresh_timestamp"}};
inline GachaPack GachaPack::Medium{"gacha_rare", 5, 8, 25};
inline GachaPack GachaPack::Large{"gacha_epic", 9, 11, 50};

}  // namespace peel
