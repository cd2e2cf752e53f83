#pragma once

#include "core/player/records.h"

namespace peel {

/// Stores and loads, whole, the records that offers, card collections and perks fill. A record that
/// was never stored loads fresh. Reached through UserData.
class FeatureRecords {
 public:
  static TLOProgressInfo LoadTLOProgressInfo();
  static void SetTLOProgressInfo(const TLOProgressInfo& info);

  static TLOProgressInfoWithMissionId LoadTLOProgressInfoWithMissionID();
  static void SetTLOProgressInfoWithMissionId(const TLOProgressInfoWithMissionId& info);

  static TLORewardReplacementInfo LoadTLORewardReplacementInfo();
  static void SetTLORewardReplacementInfo(const TLORewardReplacementInfo& info);

  static TLEProgressInfoWithMissionId LoadTLEProgressWithMissionId();
  static void SetTLEProgressInfoWithMissionId(const TLEProgressInfoWithMissionId& info);

  static GachaInfo LoadGachaInfo();
  static void SetGachaInfo(const GachaInfo& info);
  static void DeleteGachaInfo();

  static PerksInfo LoadPerksInfo();
  static void SetPerksInfo(const PerksInfo& info);
};

}  // namespace peel
