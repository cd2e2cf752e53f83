// How far the player is in the running ladder and collection event, as the device counts it and
// as analytics hear it.

#include "core/player/user_data.h"
#include "engine/base/math.h"
#include "engine/routine/waits.h"
#include "platform/orvo_analytics.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {

Routine BalancyManager::OnceProfileReadyRoutine(std::function<void(const Profile&)> step) {
  co_await WaitUntil([this] { return isProfileReady; });
  step(*GetProfile());
}

void BalancyManager::RefreshTLOMissionStep() {
  StartRoutine(OnceProfileReadyRoutine([](const Profile& profile) {
    if (profile.events.progressiveOfferCount == TLOMissionCounter()) return;
    SetTLOMissionStep(0);
    SetTLOMissionCounter(profile.events.progressiveOfferCount);
    // A new ladder is not completed yet, or its abandonment would never be reported.
    SetTLOMissionCompleted(false);
  }));
}

void BalancyManager::TrackTLEMissionStartAndFailed() {
  StartRoutine(OnceProfileReadyRoutine([](const Profile& profile) {
    const int id = profile.events.collectionEventCount;
    if (id == TLEMissionCounter()) return;
    if (TLEMissionCounter() > 0) {
      // The previous event is reported failed even when completed; its id is the one before.
      OrvoAnalytics::MissionFailed(Report(TLEMissionName, id - 1, TLEMissionStep()));
      SetTLEMissionStep(0);
    }
    OrvoAnalytics::MissionStarted(Report(TLEMissionName, id, TLEMissionStep()));
    SetTLEMissionCounter(id);
  }));
}

void BalancyManager::TrackTLOMissionStart() {
  StartRoutine(OnceProfileReadyRoutine([](const Profile& profile) {
    SetTLOMissionAttempt(SaturatingAdd(TLOMissionAttempt(), 1));
    MissionReport report =
        Report(TLOMissionName, profile.events.progressiveOfferCount, TLOMissionStep());
    report.missionAttempt = TLOMissionAttempt();
    OrvoAnalytics::MissionStarted(report);
  }));
}

void BalancyManager::TrackTLOMissionAbandoned() {
  StartRoutine(OnceProfileReadyRoutine([](const Profile& profile) {
    MissionReport report =
        Report(TLOMissionName, profile.events.progressiveOfferCount, TLOMissionStep());
    report.missionAttempt = TLOMissionAttempt();
    OrvoAnalytics::MissionAbandoned(report);
  }));
}

void BalancyManager::TrySaveTLEProgressInfo() {
  const Profile* profile = GetProfile();
  const std::optional<OfferGroupInfo>& current = offerGroupService.CurrentOfferGroupInfo();
  if (!profile || !current || !current->group->AsCollectionEvent()) return;
  UserData::SetTLEProgressInfoWithMissionId(
      {.progressAmount = profile->events.collectionEventBalance,
       .missionID = profile->events.collectionEventCount,
       .step = TLEMissionStep()});
}

}  // namespace peel
