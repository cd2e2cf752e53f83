#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/json_reader.h"

namespace peel {

/// What the configuration's "hub" section says about ads.
struct AdSettings {
  /// The ids of each kind of ad at one service; an empty one switches that kind off.
  struct AdUnitInfo {
    std::string bannerAdId, interstitialAdId, rewardedAdId, interOpenAdId;
  };
  struct RemoteDefault {
    std::string_view id;
    int value;
    bool ignoresLoad;
  };

  /// Throws DataError.
  explicit AdSettings(const JsonReader& hub);

  AdUnitInfo mediationUnits;
  AdUnitInfo biddingUnits;
  std::vector<std::string> floorTestUnits;
  std::string floorControlUnit;
  std::vector<RemoteDefault> remoteDefaults;
  /// Leaves room for a banner whether or not there is one.
  bool bannerSimulation;
  float densityScale;
};

}  // namespace peel
