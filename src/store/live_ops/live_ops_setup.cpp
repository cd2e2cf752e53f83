/*
 * Copies a configuration record into the remote variables, then has the features that depend on
 * them set themselves up again. ApplyGameConfiguration has to run first, because
 * SetUpConfiguredFeatures takes no record and works from what the variables hold by then. Both act
 * on shared static state and singletons, and neither returns a result.
 */
#include "store/live_ops/live_ops_setup.h"

#include "ads/ad_break/ad_break_controller.h"
#include "ads/idle/idle_interstitial_ad_controller.h"
#include "core/save/remote_vars.h"
#include "engine/base/log.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/offline_event_controller.h"
#include "shell/app_controller.h"
#include "shell/offline/custom_offline_detection.h"
#include "shell/tib_controller.h"
#include "store/no_ads/permanent_no_ads_controller.h"
#include "store/no_ads/prepaid_no_ads_bundle_controller.h"

namespace peel {

void ApplyGameConfiguration(const GameConfigurations* record) {
  for (const GameConfigurationField& field : GameConfigurationFields()) {
    // A field that is not marked as copied, or that the record lacks, keeps its present value.
    if (!record || !field.isCopied) continue;
    const auto value = record->find(field.id);
    if (value == record->end()) continue;
    std::visit([&](const auto& held) { RemoteVars::ForceSet(field.id, held); }, value->second);
  }
  // Comes after the loop so that a value from the record cannot replace it, and applies even when
  // the record is null.
  RemoteVars::ForceSet(AppController::RemoteVarsFloorInterEnabled, 0);
  LogInfo("[TIB] #1 Android platform, revert floorInterEnabled to 0");
}

void SetUpConfiguredFeatures() {
  TibController& hub = *TibController::Instance();
  AppController& app = *AppController::Instance();

  AppController::SetCityEnabled(AppController::GetMetaIntroMode() != MetaIntroMode::GachaEarly);
  hub.UpdateInterstitialStartTimer();
  hub.ApplyDefaultAdProviderSettings();
  AdBreakController::ResetAdBreak();
  CustomOfflineDetection::Instance()->SetupInternetPopupEnabled();
  EventControllerHelper::Instance()->SetUpEvents();
  app.ParseSubscriptionOfferRemoteVars();
  app.UpdatePrepaidNoAdsIds();
  PermanentNoAdsController::Instance()->SetupPermanentNoAdsEnabled();
  PrepaidNoAdsBundleController::Instance()->SetupNoAdsBundleEnabled();
  if (const auto idle = IdleInterstitialAdController::Instance()) idle->Run();
  OfflineEventController::Instance()->Initialize();
}

}  // namespace peel
