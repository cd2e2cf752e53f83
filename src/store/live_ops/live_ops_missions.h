#pragma once

#include <string>
#include <string_view>

#include "core/save/secure_prefs.h"
#include "platform/analytics_records.h"

namespace peel {

/// The device's own count of how far the player is in the running progressive offer (TLO) and
/// collection event (TLE). A counter holds the id of the mission that the step belongs to.
class LiveOpsMissions {
 public:
  static constexpr std::string_view PrefsTLOMissionCounter = "tlo_mission_counter";
  static constexpr std::string_view PrefsTLOMissionAttempt = "tlo_mission_attempt";
  static constexpr std::string_view PrefsTLOMissionStep = "tlo_mission_step";
  static constexpr std::string_view PrefsTLOMissionCompleted = "tlo_mission_completed";
  static constexpr std::string_view PrefsTLEMissionCounter = "tle_mission_counter";
  static constexpr std::string_view PrefsTLEMissionStep = "tle_mission_step";

  static int TLOMissionCounter() { return SecurePrefs::GetInt(PrefsTLOMissionCounter); }
  static void SetTLOMissionCounter(int id) { SecurePrefs::SetInt(PrefsTLOMissionCounter, id); }
  static int TLOMissionAttempt() { return SecurePrefs::GetInt(PrefsTLOMissionAttempt); }
  static void SetTLOMissionAttempt(int count) {
    SecurePrefs::SetInt(PrefsTLOMissionAttempt, count);
  }
  static int TLOMissionStep() { return SecurePrefs::GetInt(PrefsTLOMissionStep); }
  static void SetTLOMissionStep(int step) { SecurePrefs::SetInt(PrefsTLOMissionStep, step); }
  static bool TLOMissionCompleted() { return SecurePrefs::GetBool(PrefsTLOMissionCompleted); }
  static void SetTLOMissionCompleted(bool isCompleted) {
    SecurePrefs::SetBool(PrefsTLOMissionCompleted, isCompleted);
  }

  static int TLEMissionCounter() { return SecurePrefs::GetInt(PrefsTLEMissionCounter); }
  static void SetTLEMissionCounter(int id) { SecurePrefs::SetInt(PrefsTLEMissionCounter, id); }
  static int TLEMissionStep() { return SecurePrefs::GetInt(PrefsTLEMissionStep); }
  static void SetTLEMissionStep(int step) { SecurePrefs::SetInt(PrefsTLEMissionStep, step); }

  static constexpr std::string_view TLOMissionName = "tlo_progression_v1";
  static constexpr std::string_view TLEMissionName = "tle_collection_v1";

  /// The report that every mission event of a ladder or collection event starts from.
  static MissionReport Report(std::string_view missionName, int missionId, int step) {
    return {.missionType = "live_ops",
            .missionName = std::string(missionName),
            .missionID = std::to_string(missionId),
            .additionalData = {{"live_ops_data", EventData{{"step", step}}}}};
  }
};

}  // namespace peel
