#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/levels/level_mode.h"
#include "menus/linear/linear_chain.h"

namespace peel {

class BookUI;
class TabContent;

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

  /// Turns the Normal cards under `normalLevelContent`, one for each book in order, into the chain.
  void InitializeChallengeLinearFtueBooks(Node& normalLevelContent, Ref<TabContent> pageNormal);
  bool HasInitialized() const { return hasInitialized; }
  void ResetHasInitialized() { hasInitialized = false; }
  /// The card of position 1 comes first.
  const std::vector<Ref<BookUI>>& BookUILinears() const { return bookUILinears; }
  /// Empty for a position outside the chain.
  Ref<BookUI> CardAt(int64_t position) const;

  static void PlayLinearLevel(const BookUI& card);
  /// Deletes the saved board without asking. The score stays, and with it the position.
  static void ReplayLinearLevel(const BookUI& card);
  static void PreviewLinearLevel(const BookUI& card);

 private:
  std::vector<Ref<BookUI>> bookUILinears;
  bool hasInitialized = false;
};

}  // namespace peel
