#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/json_reader.h"
#include "platform/game_configurations.h"
#include "platform/live_ops_records.h"

namespace peel {

/// The offer groups, run one after another with a rest between them.
struct OfferRotation {
  int minLevel = 0;  ///< New players are left in peace until their profile reaches this level.
  int64_t restSeconds = 0;
  std::vector<GameOfferGroup> groups;
};

/// A news item that announces the event whose window is `window` + "Start" to `window` + "End" in
/// the configuration record.
struct NewsDefinition {
  NewsFeedData item;
  std::string window;
};

struct AbTestDefinition {
  std::string name;
  AbTestStatus status = AbTestStatus::Inactive;
  std::vector<std::string> variants;
};

/// What the designers have put on the live-ops stand-in.
struct LiveOpsContent {
  OfferRotation offers;
  int64_t announceSeconds = 0;  ///< How long before its event a news item appears.
  std::vector<NewsDefinition> news;
  std::vector<AbTestDefinition> abTests;

  /// Reads the files of the content folder "live_ops". Throws DataError.
  static LiveOpsContent Load();
};

/// The record from `liveOps.gameConfiguration`. A field left out there takes the value of the same
/// name under `hub`, so that the ad pacing is written down once. Throws DataError.
GameConfigurations ReadGameConfigurations(const JsonReader& config);

}  // namespace peel
