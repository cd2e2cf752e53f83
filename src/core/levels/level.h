#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace peel {

/// How far the player has got in each mode. `type` is a mode's id, and a LevelMode converts to it.
/// A score above 0 means that a level is completed.
class Level {
 public:
  Level() = delete;

  /// Raised in this order by `Complete`.
  static inline Signal<std::string_view /*type*/, float /*gain*/> OnGainScore;
  static inline Signal<std::string_view /*type*/, int64_t /*level*/> OnUnlockLevel;
  static inline Signal<std::string_view /*type*/, int64_t /*level*/, float /*score*/,
                       float /*time*/>
      OnComplete;

  /// Chooses the level that the game scene plays next.
  static void Select(std::string_view type, int64_t level);
  /// The mode last selected in this run; the Normal mode at first.
  static const std::string& SelectedType();
  static void ResetSelectedType();
  /// The selected level of a mode; level 1 becomes selected when none is.
  static int64_t GetSelected(std::string_view type);

  /// The highest level ever completed.
  static int64_t GetCompletedLevels(std::string_view type);

  /// The best score, or 0.
  static float GetScore(std::string_view type, int64_t level);
  static float GetScore(std::string_view type, std::string_view year, int64_t level);

  static void Complete(std::string_view type, int64_t level, float score, float time);
  /// Completes one year's run of an event book. It raises no signal.
  static void Complete(std::string_view type, std::string_view year, int64_t level, float score,
                       float time);

  /// Deletes a mode's scores. The selected and the highest completed level stay.
  static void Reset(std::string_view type);

  static std::string GetPrefsKey(std::string_view type, std::string_view subKey);
  static std::string GetPrefsKeyWithYear(std::string_view type, std::string_view year,
                                         std::string_view subKey);
};

}  // namespace peel
