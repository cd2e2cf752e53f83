/*
 * Opens certain Normal books ahead of their turn in exchange for a rewarded video, and remembers
 * each one as a saved flag. The card's button asks for the video; its reward callback has
 * NormalLevelsUnlocker store the flag through a grant, and the card itself opens once that grant
 * has committed. For a set of cards, the same flags are read back to open the matching books
 * again.
 */
#include "menus/books/normal_levels_unlocker.h"

#include <algorithm>

#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "engine/ui/controls/button.h"
#include "menus/books/book_ui.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

// Combined with the level number, so each book has a flag of its own.
constexpr std::string_view PrefsNormalUnlockedRV = "normal_unlocked_rv_";
constexpr const char* Placement = "unlock_normal_rv";

}  // namespace

bool NormalLevelsUnlocker::IsUnlockable(int64_t levelNumber) const {
  return std::count(unlockableLevels.begin(), unlockableLevels.end(), levelNumber) > 0;
}

bool NormalLevelsUnlocker::IsUnlockedViaRV(int64_t levelNumber) const {
  return IsUnlockable(levelNumber) &&
         SecurePrefs::GetBool(SaveKey(PrefsNormalUnlockedRV, levelNumber));
}

std::vector<int> NormalLevelsUnlocker::LevelsUnlockedViaRV() const {
  std::vector<int> levels;
  for (const int level : unlockableLevels) {
    if (IsUnlockedViaRV(level)) levels.push_back(level);
  }
  return levels;
}

void NormalLevelsUnlocker::UnlockLevel(int levelNumber) const {
  if (!IsUnlockable(levelNumber)) return;
  // Inside the video's grant, the flag goes into its save with the video's count.
  Grant("the video unlock of book " + std::to_string(levelNumber))
      .Give([levelNumber] {
        SecurePrefs::SetBool(SaveKey(PrefsNormalUnlockedRV, levelNumber), true);
      })
      .Commit();
}

void NormalLevelsUnlocker::SetupNormalLevelsUnlockerUI(
    const std::vector<Ref<BookUI>>& cards) const {
  for (const Ref<BookUI>& card : cards) {
    // A card that waits for its unlock animation only looks locked.
    if (!card || card->GetLevelMode() != LevelMode::Normal || card->IsAnimating()) continue;
    if (IsUnlockedViaRV(card->LevelNumber())) card->ForceUnlock();
  }
}

void NormalLevelUnlockerUI::OnWake() {
  buttonUnlock->onClick.Connect(this, &NormalLevelUnlockerUI::UnlockLevel);
}

void NormalLevelUnlockerUI::UnlockLevel() {
  AppController::Instance()->ShowRewardedAd(
      Placement, {this, [this] {
                    NormalLevelsUnlocker::Instance()->UnlockLevel(card->LevelNumber());
                    // The card is copied into the callback so that it doesn't depend on this
                    // component when the commit comes, and it is tested then because the card may
                    // be gone.
                    Grant::AfterCommit([shown = card] {
                      if (shown) shown->ForceUnlock();
                    });
                    return UserData::GetAccumulatedRewards(Placement);
                  }});
}

}  // namespace peel
