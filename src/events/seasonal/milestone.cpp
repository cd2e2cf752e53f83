/*
 * Stores each milestone's reached and claimed flags as separate saved booleans, under keys built
 * from the id and the index. For id "summer_2026" and index 3 the parts are "milestone_", the id,
 * "_" and 3, with "_claimed" added for the claim.
 */
#include "events/seasonal/milestone.h"

#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"

namespace peel {

SaveKey Milestone::ReachedKey(int index) const { return SaveKey(PrefsMilestone, id, "_", index); }

SaveKey Milestone::ClaimedKey(int index) const {
  return SaveKey(PrefsMilestone, id, "_", index, PrefsMilestoneClaimedSuffix);
}

bool Milestone::HasReached(int index) const { return SecurePrefs::GetBool(ReachedKey(index)); }

void Milestone::SetReached(int index) const { SecurePrefs::SetBool(ReachedKey(index), true); }

bool Milestone::IsClaimed(int index) const { return SecurePrefs::GetBool(ClaimedKey(index)); }

void Milestone::SetClaimed(int index) const { SecurePrefs::SetBool(ClaimedKey(index), true); }

// Stops at the first gap, so a later reached milestone does not count yet; without targets the
// result is -1 as well.
int Milestone::GetCurrentMilestoneIndex() const {
  for (int i = 0; i < static_cast<int>(targetPoints.size()); ++i) {
    if (!HasReached(i)) return i;
  }
  return -1;
}

}  // namespace peel
