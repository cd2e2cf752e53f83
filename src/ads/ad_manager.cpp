/*
 * Keeps one interstitial, one rewarded video and one banner in file-level state, and loads and
 * shows them through the ad mediation. Unit ids, pacing and callbacks are set first; LoadAds
 * fetches, and ShowAd shows an ad if IsAdReady agrees. From there the mediation's events take
 * over: the handlers keep the watching flag and the times that space out interstitials, call back
 * whoever asked, and load the next full-screen ad when one closes or fails to display.
 * RegisterMAXEvents has to connect these handlers for any of that to happen.
 */
#include "ads/ad_manager.h"

#include "ads/ad_reports.h"
#include "ads/ad_unit.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "platform/ad_mediation.h"
#include "platform/audio_ads.h"
#include "platform/live_ops.h"
#include "platform/orvo_analytics.h"
#include "shell/ads/hub_audio_ads.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"

namespace peel {
namespace {

using AdType = AdManager::AdType;

constexpr double GraceSeconds = 2;
// Lets the first ad through: at 5 seconds on the clock, 5 - (-1000) gives 1005 seconds since the
// last one, more than a timer of 60 asks for.
constexpr double LongAgo = -1000;
// LoadAds indexes this by the number of an AdType, so the order must follow the enum.
constexpr const char* TypeNames[] = {"Banner", "Interstitial", "Rewarded", "CrossPromo", "All"};

struct {
  AdUnit unit{BidFormat::Interstitial};
  double timeLastShown = LongAgo;
  Callback<> onClosed, onDisplayed, onDisplayFailed;
} interstitial;

struct {
  AdUnit unit{BidFormat::Video};
  double timeLastShown = LongAgo;
  RewardedCompletion onReward;
} rewarded;

struct {
  AdUnit unit{BidFormat::Banner};
  bool isLoaded = false;
  bool isVisible = false;
  bool canBeShown = true;
  float width = -1;
} banner;

AdManager::Pacing pacing;
bool isWatchingAd = false;
DateTime lastWatchingAd;

double Now() { return Clock::Get().Time(); }

void EndWatching() {
  isWatchingAd = false;
  AdManager::UpdateLastWatchingAd();
}

bool IsInterstitialReady() {
  const Ref<TibController> hub = TibController::Instance();
  if (interstitial.unit.id.empty() || !hub) return false;
  // The hub's own count is held to the same interstitial timer. Then come the gaps since the last
  // interstitial and the last rewarded video, and the mediation is asked last.
  if (hub->SecondsSinceInterOpenAd() < pacing.interstitialTimer) return false;
  if (!AdManager::HasInterstitialTimePassed() || !AdManager::HasRewardVideoTimePassed()) {
    HubLog::VerboseLog("Ad is not ready (1).");
    return false;
  }
  return AdMediation::Get().IsInterstitialReady(interstitial.unit.id);
}

void OnLoaded(const AdInfo& ad) {
  if (interstitial.unit.Is(ad.unitId)) return interstitial.unit.NoteLoaded();
  if (rewarded.unit.Is(ad.unitId)) return rewarded.unit.NoteLoaded();
  if (!banner.unit.Is(ad.unitId)) return;
  if (MembershipController::HasMembership() || AudioAds::Get().HasAdBegunPlaying()) return;
  banner.isLoaded = true;
  AdManager::ShowAd(AdType::Banner, ad.placement);
}

void OnLoadFailed(const AdInfo& ad, const AdError&) {
  const bool isInterstitial = interstitial.unit.Is(ad.unitId);
  if (!isInterstitial && !rewarded.unit.Is(ad.unitId)) return;
  isWatchingAd = false;
  // NoteLoadFailed gives the wait before the next try. The type is copied into the callback
  // because it is used after this function has returned; without a hub no retry is queued.
  const float wait = (isInterstitial ? interstitial.unit : rewarded.unit).NoteLoadFailed();
  const AdType type = isInterstitial ? AdType::Interstitial : AdType::Rewarded;
  if (const Ref<TibController> hub = TibController::Instance()) {
    hub->Invoke(Callback<>::Unowned([type] { AdManager::LoadAds(type); }), wait);
  }
}

void OnDisplayed(const AdInfo& ad) {
  if (interstitial.unit.Is(ad.unitId)) {
    isWatchingAd = true;
    OrvoAnalytics::InterstitialShow(ad.placement, ad.networkName);
    // Moves the time from the request, stored by ShowAd, to the moment the ad is on screen. The
    // failure callback is dropped next because the display has succeeded.
    interstitial.timeLastShown = Now();
    interstitial.onDisplayFailed = nullptr;
    interstitial.onDisplayed.CallOnce();
  } else if (rewarded.unit.Is(ad.unitId)) {
    isWatchingAd = true;
    OrvoAnalytics::RewardVideoShow(ad.placement, ad.networkName);
    rewarded.timeLastShown = Now();
  }
}

void OnDisplayFailed(const AdInfo& ad, const AdError& error) {
  if (interstitial.unit.Is(ad.unitId)) {
    // The ad never opened, so whoever asked hears onDisplayFailed and must not get onClosed as
    // well. The watching flag and the next load are dealt with before that callback runs.
    interstitial.onClosed = nullptr;
    EndWatching();
    AdManager::LoadAds(AdType::Interstitial);
    interstitial.onDisplayFailed.CallOnce();
  } else if (rewarded.unit.Is(ad.unitId)) {
    OrvoAnalytics::RewardVideoShowFail(ad.placement, ad.networkName, error.code);
    rewarded.onReward = {};
    EndWatching();
    AdManager::LoadAds(AdType::Rewarded);
    // The player tapped for a video and none came: say so, as when none was loaded.
    ShowNoAdsAlert();
  } else if (banner.unit.Is(ad.unitId)) {
    banner.isLoaded = banner.isVisible = false;
  }
}

void OnHidden(const AdInfo& ad) {
  const bool isInterstitial = interstitial.unit.Is(ad.unitId);
  if (!isInterstitial && !rewarded.unit.Is(ad.unitId)) return;
  rewarded.onReward = {};
  // Comes before onClosed, so code run by that callback already finds IsWatchingAd false and the
  // grace period started.
  EndWatching();
  if (isInterstitial) {
    interstitial.onClosed.CallOnce();
    // Counts the gap from the close, so time spent on the ad is not part of it: shown at 100 and
    // closed at 130 with a timer of 60, this gap ends at 190.
    interstitial.timeLastShown = Now();
    OrvoAnalytics::InterstitialEnd(ad.placement, ad.networkName);
  } else {
    rewarded.timeLastShown = Now();
    interstitial.onClosed = nullptr;
  }
  AdManager::LoadAds(isInterstitial ? AdType::Interstitial : AdType::Rewarded);
}

void OnRewardReceived(const AdInfo& ad) {
  if (!rewarded.unit.Is(ad.unitId)) return;
  // Takes the callback out before calling it, so one registration pays out at most once and a
  // callback set during the call is kept. What it returns goes into the report.
  OrvoAnalytics::RewardVideoCollect(ad.placement, std::exchange(rewarded.onReward, {})());
}

void OnClicked(const AdInfo& ad) {
  if (interstitial.unit.Is(ad.unitId)) {
    OrvoAnalytics::InterstitialClick(ad.placement, ad.networkName);
  } else if (rewarded.unit.Is(ad.unitId)) {
    OrvoAnalytics::RewardVideoClick(ad.placement, ad.networkName);
  }
}

void OnRevenuePaid(const AdInfo& ad) {
  ReportAdRevenue(ad);
  if (!interstitial.unit.Is(ad.unitId)) return;
  if (const auto liveOps = BalancyManager::Instance(); liveOps && liveOps->IsProfileReady()) {
    LiveOps::Get().TrackAdRevenue(LiveOpsAdType::Interstitial, 0, ad.placement);
  }
}

}  // namespace

// Clears the unit ids, bidding slots and callbacks along with the times, so the ids must be set
// again before an ad can be shown.
void AdManager::Reset() {
  interstitial = {};
  rewarded = {};
  banner = {};
  pacing = {};
  isWatchingAd = false;
  lastWatchingAd = {};
}

void AdManager::SetInterstitialAdUnit(std::string unit) { interstitial.unit.id = std::move(unit); }
void AdManager::SetRewardedAdUnit(std::string unit) { rewarded.unit.id = std::move(unit); }
void AdManager::SetBannerAdUnit(std::string unit) { banner.unit.id = std::move(unit); }
const std::string& AdManager::InterstitialAdUnit() { return interstitial.unit.id; }
const std::string& AdManager::RewardedAdUnit() { return rewarded.unit.id; }
const std::string& AdManager::BannerAdUnit() { return banner.unit.id; }

void AdManager::SetAPSInterstitialAdUnit(std::string slot) {
  interstitial.unit.biddingSlot = std::move(slot);
}
void AdManager::SetAPSRewardedAdUnit(std::string slot) {
  rewarded.unit.biddingSlot = std::move(slot);
}
void AdManager::SetAPSBannerAdUnit(std::string slot) { banner.unit.biddingSlot = std::move(slot); }

void AdManager::SetPacing(const Pacing& newPacing) { pacing = newPacing; }

const AdManager::Pacing& AdManager::GetPacing() { return pacing; }

void AdManager::SetFloorInterEnabled(int mode) {
  LogInfo("[TIB] Set floorInterEnabled = {}", mode);
  LogInfo("[TIB] #2 Android platform, revert floorInterEnabled to 0");
}

void AdManager::SetRewardedAdCallback(RewardedCompletion callback) {
  rewarded.onReward = std::move(callback);
}
void AdManager::SetInterstitialAdCallback(Callback<> onClosed) {
  interstitial.onClosed = std::move(onClosed);
}
void AdManager::SetInterstitialAdDisplayedCallback(Callback<> callback) {
  interstitial.onDisplayed = std::move(callback);
}
void AdManager::SetInterstitialAdDisplayFailedCallback(Callback<> callback) {
  interstitial.onDisplayFailed = std::move(callback);
}

// ShowAd raises isWatchingAd and, apart from an override or Reset, the handlers connected here are
// what lowers it, so this must run before the first ad.
void AdManager::RegisterMAXEvents() {
  AdMediation& mediation = AdMediation::Get();
  mediation.onLoaded.ConnectUnowned(OnLoaded);
  mediation.onLoadFailed.ConnectUnowned(OnLoadFailed);
  mediation.onDisplayed.ConnectUnowned(OnDisplayed);
  mediation.onDisplayFailed.ConnectUnowned(OnDisplayFailed);
  mediation.onHidden.ConnectUnowned(OnHidden);
  mediation.onRewardReceived.ConnectUnowned(OnRewardReceived);
  mediation.onClicked.ConnectUnowned(OnClicked);
  mediation.onRevenuePaid.ConnectUnowned(OnRevenuePaid);
}

void AdManager::LoadAds(AdType type) {
  // A request made before the mediation is initialized is dropped, not queued, so it has to be
  // made again afterwards.
  if (!AdMediation::Get().IsInitialized()) return;
  const auto includes = [type](AdType kind) { return type == kind || type == AdType::All; };
  if (includes(AdType::Interstitial)) interstitial.unit.Load();
  if (includes(AdType::Rewarded)) rewarded.unit.Load();
  if (includes(AdType::Banner)) banner.unit.Load();
  HubLog::VerboseLog(std::string("LoadAds: ") + TypeNames[static_cast<int>(type)]);
}

bool AdManager::IsAdReady(AdType type) {
  const AdMediation& mediation = AdMediation::Get();
  if (!mediation.IsInitialized() || type == AdType::All) return false;
  if (type == AdType::Interstitial) return IsInterstitialReady();
  // Types other than interstitial and rewarded need no more than an initialized mediation. All is
  // refused above, as it names no single ad.
  if (type != AdType::Rewarded) return true;
  return !rewarded.unit.id.empty() && mediation.IsRewardedReady(rewarded.unit.id);
}

void AdManager::ShowAd(AdType type, const std::string& placement, std::optional<int> level) {
  if (!IsAdReady(type)) return;
  AdMediation& mediation = AdMediation::Get();
  if (type == AdType::Banner && banner.canBeShown) {
    HubLog::VerboseLog("ShowAd: Banner");
    if (banner.unit.id.empty()) return;
    mediation.ShowBanner(banner.unit.id);
    banner.isVisible = true;
  } else if (type == AdType::Interstitial) {
    // The level test applies when the caller gives a level: with a start level of 10, 9 is refused
    // and 10 passes.
    if (level && !HasPassedMinLevel(*level)) return HubLog::VerboseLog("Ad is not ready (2).");
    HubLog::VerboseLog("ShowAd: Interstitial");
    // Raised before the call, so a display or failure event that arrives during it has the last
    // word.
    isWatchingAd = true;
    mediation.ShowInterstitial(interstitial.unit.id, placement);
    interstitial.timeLastShown = Now();
  } else if (type == AdType::Rewarded) {
    HubLog::VerboseLog("ShowAd: Rewarded Video");
    isWatchingAd = true;
    mediation.ShowRewarded(rewarded.unit.id, placement);
  }
}

void AdManager::HideAd(AdType type) {
  AdMediation& mediation = AdMediation::Get();
  if (type != AdType::Banner || !mediation.IsInitialized() || banner.unit.id.empty()) return;
  mediation.HideBanner(banner.unit.id);
  banner.isVisible = false;
}

bool AdManager::HasInterstitialTimePassed() {
  return Now() - interstitial.timeLastShown >= pacing.interstitialTimer;
}

bool AdManager::HasRewardVideoTimePassed() {
  return Now() - rewarded.timeLastShown >= pacing.rvInterstitialTimer;
}

bool AdManager::HasPassedMinLevel(int level) { return level >= pacing.interstitialStartLevel; }

bool AdManager::IsInAdGracePeriod() {
  const Clock& clock = Clock::Get();
  // True for 2 seconds after the last ad ended and for the first 2 seconds of real time: 1.5
  // seconds after a close counts, exactly 2 does not.
  return (clock.UtcNow() - lastWatchingAd).TotalSeconds() < GraceSeconds ||
         clock.RealTime() < GraceSeconds;
}

bool AdManager::IsWatchingAd() { return isWatchingAd; }
// Changes the flag alone and leaves the last watching time as it was. The ad break raises it
// before its opening delay, ahead of ShowAd.
void AdManager::OverrideIsWatchingAd(bool isWatching) { isWatchingAd = isWatching; }
DateTime AdManager::LastWatchingAd() { return lastWatchingAd; }
void AdManager::UpdateLastWatchingAd() { lastWatchingAd = Clock::Get().UtcNow(); }

bool AdManager::IsBannerAdLoaded() { return banner.isLoaded; }
bool AdManager::IsBannerAdVisible() { return banner.isVisible; }
bool AdManager::IsBannerAdCanBeShown() { return banner.canBeShown; }
// Affects later ShowAd calls; a banner already on screen stays until HideAd.
void AdManager::OverrideBannerAdsCanBeShown(bool canBeShown) { banner.canBeShown = canBeShown; }
float AdManager::BannerWidth() { return banner.width; }

void AdManager::SetBannerWidth(float width) {
  AdMediation::Get().SetBannerWidth(banner.unit.id, width);
  banner.width = width;
}

}  // namespace peel
