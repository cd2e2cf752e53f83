#include "shell/application/first_run.h"

#include "core/levels/level.h"
#include "core/player/first_run_keys.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"

namespace peel {
namespace {

constexpr int UndecidedUses = -1;

bool IsUndecided(std::string_view usesKey) {
  return !SecurePrefs::HasKey(usesKey) || SecurePrefs::GetInt(usesKey) == UndecidedUses;
}

}  // namespace

void WriteFirstRunFlags(int64_t sessionCount) {
  // Only a new player is taught the power-ups; anyone else counts as having used them.
  const int uses = sessionCount > 1 ? 1 : 0;
  if (IsUndecided(PrefsHintUsed)) UserData::SetPowerupHintUsed(uses);
  if (IsUndecided(PrefsCompassUsed)) UserData::SetPowerupCompassUsed(uses);

  // The city's starting money makes up for books finished before it existed.
  if (sessionCount == 1) SecurePrefs::SetBool("give_starting_money", true);

  if (!SecurePrefs::HasKey(PrefsWelcomeGiftEligible)) {
    UserData::SetIsWelcomeGiftEligible(!UserData::IsStartDataLoaded());
  }
  if (LevelMode::Premium.LoadMetadata(1) && UserData::IsLevelCompleted(LevelMode::Premium, 1)) {
    Level::Complete(LevelMode::Premium, 1, 1, 0);
  }
}

}  // namespace peel
