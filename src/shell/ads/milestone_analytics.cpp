/*
 * Sends an event when one of the player's counts lands exactly on a listed number. Level and
 * sticker events go out under a configured token if there is one, ad events under their plain
 * name. Nothing here remembers what was sent, so calling twice at the same count reports it twice.
 */
#include "shell/ads/milestone_analytics.h"

#include <algorithm>
#include <span>

#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "platform/analytics_platform.h"
#include "platform/attribution.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int LevelMilestones[] = {1,  3,  5,  10, 15, 20,  25,  30,  40,
                                   50, 60, 70, 80, 90, 100, 110, 120, 130};
constexpr int StickerMilestones[] = {500, 1000, 2000, 3000, 5000};
constexpr int InterstitialMilestones[] = {5, 10, 15, 20, 25, 30};
constexpr int RewardedMilestones[] = {3, 5, 10, 15, 20};

// Only an exact match counts: a sticker total that goes from 499 to 501 between two calls passes
// 500 unreported.
bool IsAmong(std::span<const int> milestones, int64_t count) {
  return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

// Analytics gets every event. Attribution gets it only if ready at this moment; an event that
// comes earlier is not kept for later.
void Send(const std::string& name) {
  AnalyticsPlatform::Get().LogEvent(name);
  if (TibController::IsAttributionReady()) Attribution::Get().TrackEvent(name);
}

}  // namespace

MilestoneAnalytics::MilestoneAnalytics(const JsonReader& app) {
  for (const auto& [name, token] : app["milestoneTokens"].Fields()) {
    trackTokenDictionary[name] = token.Text();
  }
}

void MilestoneAnalytics::TrackMilestoneLevelComplete() const {
  const int64_t count = UserData::TotalCompletedNormalLevel();
  // At a count of 10 the name is level_complete_10, which TokenOrName swaps for its token if the
  // table has one; at 11 nothing is sent.
  if (IsAmong(LevelMilestones, count)) Send(TokenOrName(fmt::format("level_complete_{}", count)));
}

void MilestoneAnalytics::TrackMilestoneStickerPlaced(int count) const {
  if (IsAmong(StickerMilestones, count)) Send(TokenOrName(fmt::format("sticker_placed_{}", count)));
}

void MilestoneAnalytics::TrackMilestoneWatchInterstitial(int count) const {
  if (IsAmong(InterstitialMilestones, count)) Send(fmt::format("watch_interstitial_{}", count));
}

void MilestoneAnalytics::TrackMilestoneWatchRewarded(int count) const {
  if (IsAmong(RewardedMilestones, count)) Send(fmt::format("watch_rewarded_{}", count));
}

void MilestoneAnalytics::TrackAnalyticsMissionComplete() {
  AnalyticsPlatform::Get().LogEvent("mission_complete");
  HubLog::VerboseLog("Reported mission_complete");
}

void MilestoneAnalytics::AttachMilestoneTracking() const {
  // A count that a grant is changing is reported once its save holds it.
  UserData::onChangeStickerCount.Connect(AppController::Instance().Get(), [this] {
    // The count is read when the signal fires, not when the grant commits, so each change reports
    // its own total.
    Grant::AfterCommit(
        [this, count = UserData::GetStickerCount()] { TrackMilestoneStickerPlaced(count); });
  });
}

std::string MilestoneAnalytics::TokenOrName(const std::string& name) const {
  const auto token = trackTokenDictionary.find(name);
  return token == trackTokenDictionary.end() ? name : token->second;
}

}  // namespace peel
