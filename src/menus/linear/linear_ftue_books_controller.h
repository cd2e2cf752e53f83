#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/levels/level_mode.h"
#include "menus/linear/linear_chain.h"

namespace peel {

/// Plays Normal, Premium and Hard books as one chain for new players. The instance holds the menu's
/// cards. Everything about positions is static, since levels and downloads ask before any menu
/// exists.
class LinearFtueBooksController : public SceneSingleton<LinearFtueBooksController> {
 public:
  static constexpr const char* ChainFile = "menus/linear_chain.json";

  static bool IsLinearFtueLevelMode(const LevelMode& mode) {
    return mode == LevelMode::Normal || mode == LevelMode::Premium || mode == LevelMode::Hard;
  }
  static bool IsExcludedFromLinearFtue(const LevelMode& mode) {
    return mode == LevelMode::Collection || mode == LevelMode::Vip;
  }

  /// Read on first use, which must come after the modes were given their chapters.
  static const LinearChain& Chain();
  static const std::vector<int>& HardLevels() { return Chain().hardLevels; }
  static const std::vector<InstantiatedPremiumLevel>& InstantiatedPremiumLevels() {
    return Chain().instantiatedPremiumLevels;
  }

  static int64_t GetTotalLinearLevels();
  /// How many positions are completed from the first on, without a gap.
  static int TotalCompletedLinearLevels();
  /// The position to play next; the last one once all are completed.
  static int GetCurrentLinearLevel();
  /// A book's position, or 0 when it is not in the chain.
  static int64_t GetLinearLevel(const LevelMode& mode, int64_t level) {
    return Chain().PositionOf(mode, level);
  }
  /// The position as analytics reports it.
  static std::string GetMissionID(const LevelMode& mode, int64_t level) {
    return std::to_string(GetLinearLevel(mode, level));
  }

  // Not yet built: the cards (InitializeChallengeLinearFtueBooks, BookUILinears, HasInitialized)
  // and playing, replaying and previewing one.
};

}  // namespace peel
