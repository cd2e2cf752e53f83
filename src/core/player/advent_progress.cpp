/*
 * Keeps the advent claims in SecurePrefs: one JSON record for the opened flag, claimed days and
 * ornaments, and a separate boolean for each milestone. Nothing is cached here, so each query
 * reads the store and each change to the record loads, edits and saves it.
 */
#include "core/player/advent_progress.h"

#include <algorithm>

#include "core/save/secure_prefs.h"

namespace peel {
namespace {

constexpr std::string_view PrefsAdventInfo = "advent_info";
// IsAllAdventMilestoneClaimed asks about exactly these ids; a milestone under another id can be
// stored but does not count there.
constexpr std::string_view Milestones[] = {"sock_1", "sock_2", "sock_3", "gift_1"};

SaveKey MilestoneKey(std::string_view id) { return SaveKey("av_ms_checkpoint_", id); }

}  // namespace

AdventInfo AdventProgress::LoadAdventInfo() {
  return SecurePrefs::GetJson<AdventInfo>(PrefsAdventInfo);
}

bool AdventProgress::HasAdventLevelOpened() { return LoadAdventInfo().hasAdventLevelOpened; }

void AdventProgress::SetAdventLevelHasOpened() {
  // The record is saved whole, so the fields that stay must be loaded first.
  AdventInfo info = LoadAdventInfo();
  info.hasAdventLevelOpened = true;
  SecurePrefs::SetJson(PrefsAdventInfo, info);
}

bool AdventProgress::IsAdventClaimed(int64_t timeStamp) {
  return std::ranges::count(LoadAdventInfo().claimedStamp, timeStamp) > 0;
}

void AdventProgress::AddClaimedAdventOrnament(int index, int64_t timeStamp) {
  AdventInfo info = LoadAdventInfo();
  info.claimedStamp.push_back(timeStamp);
  // Tested before the push, which would make the index look known.
  const bool isNew = std::ranges::count(info.claimedAdventOrnaments, index) == 0;
  if (isNew) info.claimedAdventOrnaments.push_back(index);
  SecurePrefs::SetJson(PrefsAdventInfo, info);
  // Raised after saving, so a listener that loads the ornaments finds the new one.
  if (isNew) onAdventOrnamentAdded.Raise();
}

std::vector<int> AdventProgress::GetClaimedAdventOrnaments() {
  return LoadAdventInfo().claimedAdventOrnaments;
}

bool AdventProgress::IsAdventMilestoneCheckPointClaimed(std::string_view id) {
  return SecurePrefs::GetBool(MilestoneKey(id));
}

void AdventProgress::SetAdventMilestoneCheckPointClaimed(std::string_view id, bool isClaimed) {
  SecurePrefs::SetBool(MilestoneKey(id), isClaimed);
}

bool AdventProgress::IsAllAdventMilestoneClaimed() {
  return std::ranges::all_of(Milestones, IsAdventMilestoneCheckPointClaimed);
}

}  // namespace peel
