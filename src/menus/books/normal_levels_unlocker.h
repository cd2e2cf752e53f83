#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class BookUI;

/// The Normal books that a rewarded video opens ahead of their turn. It lives in "Main".
class NormalLevelsUnlocker : public SceneSingleton<NormalLevelsUnlocker> {
 public:
  explicit NormalLevelsUnlocker(std::vector<int> unlockableLevels)
      : unlockableLevels(std::move(unlockableLevels)) {}

  bool IsUnlockable(int64_t levelNumber) const;
  /// False for a book that is not on offer, whatever the save holds.
  bool IsUnlockedViaRV(int64_t levelNumber) const;
  // Not yet built: the list of books and their unlocks.
  /// The level numbers of those that were opened, in the list's order.
  std::vector<int> LevelsUnlockedViaRV() const { return {}; }

  /// Saves at once. Does nothing for a book that is not on offer.
  void UnlockLevel(int levelNumber) const;
  /// Opens those of `cards` whose book was unlocked this way.
  void SetupNormalLevelsUnlockerUI(const std::vector<Ref<BookUI>>& cards) const;

 private:
  std::vector<int> unlockableLevels;
};

}  // namespace peel
