#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class BookUI;
class Button;

/// The Normal books that a rewarded video opens ahead of their turn. It lives in "Main".
class NormalLevelsUnlocker : public SceneSingleton<NormalLevelsUnlocker> {
 public:
  explicit NormalLevelsUnlocker(std::vector<int> unlockableLevels)
      : unlockableLevels(std::move(unlockableLevels)) {}

  bool IsUnlockable(int64_t levelNumber) const;
  /// False for a book that is not on offer, whatever the save holds.
  bool IsUnlockedViaRV(int64_t levelNumber) const;
  /// The level numbers of those that were opened, in the list's order.
  std::vector<int> LevelsUnlockedViaRV() const;

  /// Saves at once. Does nothing for a book that is not on offer.
  void UnlockLevel(int levelNumber) const;
  /// Opens those of `cards` whose book was unlocked this way.
  void SetupNormalLevelsUnlockerUI(const std::vector<Ref<BookUI>>& cards) const;

 private:
  std::vector<int> unlockableLevels;
};

/// The video button on the card of such a book, which shows while the card is locked.
class NormalLevelUnlockerUI : public Component {
 public:
  NormalLevelUnlockerUI(Ref<BookUI> card, Ref<Button> buttonUnlock)
      : card(card), buttonUnlock(buttonUnlock) {}

 private:
  void OnWake() override;
  void UnlockLevel();

  Ref<BookUI> card;
  Ref<Button> buttonUnlock;
};

}  // namespace peel
