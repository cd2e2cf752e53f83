/*
 * Launches header bidding, then ad mediation and the analytics platform check, which continue
 * through separate callbacks. Mediation leads to social, attribution and the game start report;
 * the analytics check leads to crash reporting and the remote config. Neither chain waits for the
 * other, so code that needs both must check the ready flags. Both raise `onRemoteVarsUpdated`, so
 * its listeners must cope with hearing it more than once.
 */
#include "shell/hub/sdk_startup.h"

#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "platform/ad_mediation.h"
#include "platform/analytics_platform.h"
#include "platform/attribution.h"
#include "platform/crash_reporter.h"
#include "platform/header_bidding.h"
#include "platform/orvo_analytics.h"
#include "platform/remote_config.h"
#include "platform/social.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int RemoteConfigCacheSeconds = 3600;
constexpr const char* ConsentFlowParameterKey = "eifc";
constexpr std::string_view RemoteVarsExperimentName = "experimentName";
constexpr std::string_view RemoteVarsExperimentCohort = "experimentCohort";

#ifdef NDEBUG
constexpr auto AttributionEnvironment = AttributionConfig::Environment::Production;
#else
constexpr auto AttributionEnvironment = AttributionConfig::Environment::Sandbox;
#endif

void ActivateSocial() {
  Social& social = Social::Get();
  if (social.IsInitialized()) return social.ActivateApp();
  // Activation has to wait for initialization to end, so it moves into the callback.
  social.Initialize(Callback<>::Unowned([] { Social::Get().ActivateApp(); }));
}

void ReportExperimentCohort() {
  const auto name = RemoteVars::Get<std::string>(RemoteVarsExperimentName);
  const auto cohort = RemoteVars::Get<std::string>(RemoteVarsExperimentCohort);
  // Both names are registered with empty defaults, so a player outside any experiment is not
  // reported.
  if (name.empty() || cohort.empty()) return;
  // The old cohort under this name is cleared before the new one is set.
  OrvoAnalytics::ClearAbCohort(name);
  OrvoAnalytics::AbCohort(name, cohort);
  HubLog::VerboseLog("AB Cohort: " + name + ", " + cohort);
}

}  // namespace

SdkStartup::SdkStartup(const JsonReader& hub)
    : headerBiddingAppId(hub["headerBiddingAppId"].Text()),
      mediationSdkKey(hub["mediationSdkKey"].Text()),
      consentFlowParameter(hub["consentFlowParameter"].Text()),
      attributionAppToken(hub["attributionAppToken"].Text()) {}

void SdkStartup::RegisterRemoteVars() {
  RemoteVars::Add(RemoteVarsExperimentName, "");
  RemoteVars::Add(RemoteVarsExperimentCohort, "");
}

void SdkStartup::Launch() {
  HubLog::VerboseLog("Starting header bidding");
  HeaderBidding::Get().Initialize(headerBiddingAppId);
  HeaderBidding::Get().SetAdNetwork(AdMediation::Get().PlatformName());
  // The user ID must be set up before StartAdMediation, which hands it to the mediation SDK.
  TibController::InitializeUserID();
  StartAdMediation();
  AnalyticsPlatform::Get().CheckDependencies({this, &SdkStartup::OnAnalyticsPlatformChecked});
}

void SdkStartup::StartAdMediation() {
  AdMediation& mediation = AdMediation::Get();
  if (mediation.IsInitialized()) return;
  // Connected before Initialize is called, so the signal cannot be missed however soon it comes.
  // If mediation was already up, the return above skips this and OnAdSdkInitialized is not run
  // from here.
  mediation.onInitialized.Connect(this, &SdkStartup::OnAdSdkInitialized);
  const std::vector<std::string> units = TibController::Instance()->PrepareAdMediation();
  mediation.SetSdkKey(mediationSdkKey);
  mediation.SetExtraParameter(ConsentFlowParameterKey, consentFlowParameter);
  mediation.SetUserId(UserData::UserID());
  mediation.SetVerboseLogging(true);
  HubLog::VerboseLog("[ZEPK] Value = 0");
  mediation.Initialize(units);
}

void SdkStartup::OnAdSdkInitialized() {
  ActivateSocial();
  StartAttribution();
  HubLog::VerboseLog("Ad mediation is up");
  TibController& hub = *TibController::Instance();
  hub.onRemoteVarsUpdated.Raise();
  hub.onAdSdkInitialized.Raise();
  TibController::TrackGameStart();
}

void SdkStartup::StartAttribution() {
  // Without a token attribution stays off and IsAttributionReady stays false, but the rest of the
  // startup goes on.
  if (attributionAppToken.empty()) return;
  Attribution::Get().Start(
      {.appToken = attributionAppToken, .environment = AttributionEnvironment});
  isAttributionReady = true;
  HubLog::VerboseLog("Attribution is up");
}

void SdkStartup::OnAnalyticsPlatformChecked(bool isAvailable) {
  isAnalyticsPlatformReady = isAvailable;
  if (!isAvailable) {
    // Ready means that there is nothing left to wait for, not that new values arrived. An
    // unavailable platform and a failed fetch both set it, so that whoever waits on it is not held
    // up.
    isRemoteConfigReady = true;
    return;
  }
  CrashReporter::Get().SetReportUncaughtAsFatal(true);
  RemoteConfig::Get().Fetch(RemoteConfigCacheSeconds, {this, &SdkStartup::OnRemoteConfigFetched});
}

void SdkStartup::OnRemoteConfigFetched(bool succeeded) {
  // A successful fetch is not yet ready: the flag waits until the fetched values have been
  // activated.
  if (succeeded) return RemoteConfig::Get().Activate({this, &SdkStartup::OnRemoteConfigActivated});
  isRemoteConfigReady = true;
}

void SdkStartup::OnRemoteConfigActivated() {
  TibController& hub = *TibController::Instance();
  hub.ApplyDefaultAdProviderSettings();
  ReportExperimentCohort();
  // Set before the event is raised, so listeners that ask IsRemoteConfigReady already get true.
  // The provider settings are applied by then too.
  isRemoteConfigReady = true;
  hub.onRemoteVarsUpdated.Raise();
}

}  // namespace peel
