/*
 * Decides when the next gift is due, which ornament a claim gives and whether every day was
 * bought, and reports claims to analytics. The purchase flag lives in SecurePrefs, the claimed
 * ornaments in UserData. The window asks for these answers, and UnlockAllAdvent in turn refreshes
 * the window if there is one.
 */
#include "events/advent/advent_controller.h"

#include <numeric>

#include "core/levels/level_metadata.h"
#include "core/player/user_data.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/base/random.h"
#include "events/advent/advent_calendar_ui.h"
#include "platform/orvo_analytics.h"

namespace peel {
namespace {

constexpr int FirstYear = 2023;

// The year is part of the key, so a purchase made in 2024 is not found in 2025.
SaveKey AllUnlockedKey() {
  return SaveKey("advent_all_ornaments_unlocked_", TimedEvent::ServerDate().Year());
}

MissionReport ClaimReport(const AdventController& advent, int day, bool isByVideo) {
  // A start in 2023 gives edition 1 and one in 2025 gives 3; earlier years are held at 1.
  const int edition = std::max(1, advent.StartDate().Year() - FirstYear + 1);
  const char* activation = AdventController::IsAdventAllOrnamentsUnlocked() ? "iap" : "today";
  if (isByVideo) activation = "rewarded_video";
  return {.missionType = "live_ops",
          .missionName = "tle_calendar_" + std::to_string(edition),
          .missionID = std::to_string(day),
          .additionalData = {{"live_ops_data", EventData{{"activation", activation}}}}};
}

}  // namespace

AdventController::AdventController(const JsonReader& data)
    : TimedEvent("advent", data), checkpoints(ReadAdventCheckpoints(data["milestones"])) {
  isEventEnabled = data["isEnabled"].Bool();
}

DateTime AdventController::GetNextClaimDate() const {
  const SaveKey key = PrefsClaimedTimestamp();
  if (!SecurePrefs::HasKey(key)) return StartDate();
  // A claim on December 5 at 18:30 is cut to its date and gives December 6 at 00:00.
  return ConvertToDateTime(SecurePrefs::GetLong(key)).Date().AddDays(1);
}

// Zero also stands for an ended event, so CanOpenAdvent asks IsEventOngoing as well.
int64_t AdventController::GetNextClaimableSeconds() const {
  return IsEventEnded() ? 0 : SecondsUntil(GetNextClaimDate());
}

int AdventController::GetRandomUnclaimedStickerIndex(bool isLastDay) const {
  // With 24 stickers the star is 23 and the pool is 0 to 22 less those claimed, so the star never
  // comes from the random draw. An empty book gives 0.
  const int star = std::max(0, AdventMetadata().stickerCount - 1);
  if (isLastDay) return star;
  std::vector<int> candidates(static_cast<size_t>(star));
  std::iota(candidates.begin(), candidates.end(), 0);
  for (const int claimed : UserData::GetClaimedAdventOrnaments()) std::erase(candidates, claimed);
  if (candidates.empty()) return star;
  const int drawn = Random::Shared().Range(0, static_cast<int>(candidates.size()));
  return candidates[static_cast<size_t>(drawn)];
}

bool AdventController::IsAdventAllOrnamentsUnlocked() {
  return SecurePrefs::GetBool(AllUnlockedKey());
}

void AdventController::SetIsAdventAllOrnamentsUnlocked(bool value) {
  SecurePrefs::SetBool(AllUnlockedKey(), value);
}

void AdventController::UnlockAllAdvent() {
  // Stored first, because the window reads the flag while it refreshes. Without a window the flag
  // is enough: BuildCells opens the cells later.
  SetIsAdventAllOrnamentsUnlocked(true);
  const Ref<AdventCalendarUI> calendar = AdventCalendarUI::Instance();
  if (!calendar) return;
  calendar->RefreshUnlockAdvent();
  onUnlockAllPurchase.Raise();
}

void AdventController::TrackClaimStarted(int day, bool isByVideo) const {
  OrvoAnalytics::MissionStarted(ClaimReport(*this, day, isByVideo));
}

void AdventController::TrackClaimCompleted(int day, bool isByVideo) const {
  OrvoAnalytics::MissionCompleted(ClaimReport(*this, day, isByVideo));
}

}  // namespace peel
