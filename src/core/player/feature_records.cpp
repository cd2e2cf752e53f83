/*
 * Reads and writes six feature records, each as one JSON value under its own key in the save
 * store. Nothing is kept in memory here: a load builds a new record, and a setter replaces the
 * whole stored value. To change one field, a caller loads the record, edits its copy and sets it
 * back, so of two copies loaded side by side the one set last wins.
 */
#include "core/player/feature_records.h"

#include "core/save/secure_prefs.h"

namespace peel {
namespace {

// These keys are part of the save format: after a rename, existing players would load fresh
// records.
constexpr std::string_view PrefsOfferProgress = "tlo_progress_info";
constexpr std::string_view PrefsOfferMission = "tlo_progress_info_with_mission_id";
constexpr std::string_view PrefsOfferReplacement = "tlo_reward_replacement_info";
constexpr std::string_view PrefsEventMission = "tle_progress_info_with_mission_id";
constexpr std::string_view PrefsCardCollection = "card_collection_info";
constexpr std::string_view PrefsPerks = "perks_info";

}  // namespace

TLOProgressInfo FeatureRecords::LoadTLOProgressInfo() {
  return SecurePrefs::GetJson<TLOProgressInfo>(PrefsOfferProgress);
}

void FeatureRecords::SetTLOProgressInfo(const TLOProgressInfo& info) {
  SecurePrefs::SetJson(PrefsOfferProgress, info);
}

TLOProgressInfoWithMissionId FeatureRecords::LoadTLOProgressInfoWithMissionID() {
  return SecurePrefs::GetJson<TLOProgressInfoWithMissionId>(PrefsOfferMission);
}

// This record has a key of its own, so setting it leaves the one behind SetTLOProgressInfo as it
// was.
void FeatureRecords::SetTLOProgressInfoWithMissionId(const TLOProgressInfoWithMissionId& info) {
  SecurePrefs::SetJson(PrefsOfferMission, info);
}

TLORewardReplacementInfo FeatureRecords::LoadTLORewardReplacementInfo() {
  return SecurePrefs::GetJson<TLORewardReplacementInfo>(PrefsOfferReplacement);
}

void FeatureRecords::SetTLORewardReplacementInfo(const TLORewardReplacementInfo& info) {
  SecurePrefs::SetJson(PrefsOfferReplacement, info);
}

TLEProgressInfoWithMissionId FeatureRecords::LoadTLEProgressWithMissionId() {
  return SecurePrefs::GetJson<TLEProgressInfoWithMissionId>(PrefsEventMission);
}

void FeatureRecords::SetTLEProgressInfoWithMissionId(const TLEProgressInfoWithMissionId& info) {
  SecurePrefs::SetJson(PrefsEventMission, info);
}

GachaInfo FeatureRecords::LoadGachaInfo() {
  return SecurePrefs::GetJson<GachaInfo>(PrefsCardCollection);
}

void FeatureRecords::SetGachaInfo(const GachaInfo& info) {
  SecurePrefs::SetJson(PrefsCardCollection, info);
}

// Removes the key rather than storing an empty record, so the next LoadGachaInfo behaves as if
// nothing had ever been saved.
void FeatureRecords::DeleteGachaInfo() { SecurePrefs::DeleteKey(PrefsCardCollection); }

PerksInfo FeatureRecords::LoadPerksInfo() { return SecurePrefs::GetJson<PerksInfo>(PrefsPerks); }

void FeatureRecords::SetPerksInfo(const PerksInfo& info) { SecurePrefs::SetJson(PrefsPerks, info); }

}  // namespace peel
