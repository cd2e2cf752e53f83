#pragma once

#include <string>

#include "engine/base/json_reader.h"
#include "engine/scene/component.h"

namespace peel {

/// Starts the outside services in their order, and knows which of them are up.
class SdkStartup : public Component {
 public:
  explicit SdkStartup(const JsonReader& hub);

  /// The two that name the experiment which the player is part of.
  static void RegisterRemoteVars();

  /// Called by the hub once the save is loaded.
  void Launch();

  /// The fetch has ended, for better or worse.
  bool IsRemoteConfigReady() const { return isRemoteConfigReady; }
  bool IsAttributionReady() const { return isAttributionReady; }
  bool IsAnalyticsPlatformReady() const { return isAnalyticsPlatformReady; }

 private:
  void StartAdMediation();
  void OnAdSdkInitialized();
  void StartAttribution();
  void OnAnalyticsPlatformChecked(bool isAvailable);
  void OnRemoteConfigFetched(bool succeeded);
  void OnRemoteConfigActivated();

  std::string headerBiddingAppId;
  std::string mediationSdkKey;
  std::string consentFlowParameter;
  std::string attributionAppToken;

  bool isRemoteConfigReady = false;
  bool isAttributionReady = false;
  bool isAnalyticsPlatformReady = false;
};

}  // namespace peel
