#pragma once

#include <cstdint>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/levels/level_mode.h"

namespace peel {

/// A premium book that is inserted into the linear order.
struct InstantiatedPremiumLevel {
  int atLevel = 0;
  const LevelMetadata* metadata = nullptr;
};

/// Plays Normal, Premium and Hard books as one chain for new players. Level downloads ask about the
/// chain before any menu has existed.
class LinearFtueBooksController : public SceneSingleton<LinearFtueBooksController> {
 public:
  static bool IsLinearFtueLevelMode(const LevelMode& mode) {
    return mode == LevelMode::Normal || mode == LevelMode::Premium || mode == LevelMode::Hard;
  }
  static bool IsExcludedFromLinearFtue(const LevelMode& mode) {
    return mode == LevelMode::Collection || mode == LevelMode::Vip;
  }

  // Not yet built: the chain. These answer for one of Normal books only, none of them completed.
  static std::vector<int> HardLevels() { return {}; }
  static std::vector<InstantiatedPremiumLevel> InstantiatedPremiumLevels() { return {}; }
  static int TotalCompletedLinearLevels() { return 0; }
  static int64_t GetLinearLevel(const LevelMode& mode, int64_t level) {
    return mode == LevelMode::Normal ? level : 0;
  }
};

}  // namespace peel
