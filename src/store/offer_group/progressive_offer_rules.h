#pragma once

#include "core/player/records.h"

namespace peel {

/// The popup shows at most this many steps of a ladder.
inline constexpr int ProgressiveOfferItemCount = 5;

/// The scale of each of a step's `count` prize cells, so that more prizes take less room each.
inline float RewardCellScale(int count) { return 1 - 0.15f * static_cast<float>(count - 1); }

/// Whether the device's record of the running ladder (`missionId`) says that the step at that
/// 1-based place was paid out. A record of an earlier ladder says nothing.
inline bool IsStepHeldByDevice(const TLOProgressInfoWithMissionId& record, int missionId,
                               int itemStep) {
  return record.missionID == missionId && record.step >= itemStep;
}

}  // namespace peel
