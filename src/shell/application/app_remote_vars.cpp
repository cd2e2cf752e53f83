/*
 * Gives each of the application's remote variables a default, so that code can read one before or
 * without a remote value. It runs whenever the save becomes ready, before the first read, and
 * leaves variables that are already registered alone.
 */
#include "shell/application/app_remote_vars.h"

#include "core/save/remote_vars.h"

namespace peel {

void AppRemoteVars::InitializeRemoteVarsDefaultValue() {
  // Hint, compass and bookmark share this text, so changing the one constant changes all three
  // defaults.
  const std::string freePowerups = std::to_string(DefaultFreePowerupAmount);
  // Values are text whatever their type: the number 48 is stored as "48", and a reader such as
  // Get<int> names the type it wants. A new id needs a row here, or this method gives it no
  // default.
  const std::pair<std::string_view, std::string> defaults[] = {
      {RemoteVarsCatLevelEnabled, "0"},
      {RemoteVarsSpawnMode, "1"},
      {RemoteVarsRemoveAdsType, "0"},
      {RemoteVarsSubscriptionEnabled, "0"},
      {RemoteVarsBoosterPricing, "0"},
      {RemoteVarsSubscriptionDisplayAfterAD, "1,1000"},
      {RemoteVarsSubscriptionDisplayAfterADType, "weekly"},
      {RemoteVarsInterstitialMinStickers, "5"},
      {RemoteVarsAudioMobTestEnabled, "0"},
      {RemoteVarsAudioMobAdBreak, "0"},
      {RemoteVarsAudioMobInterLimit, "0"},
      {RemoteVarsBookmarkEnabled, "0"},
      {RemoteVarsFloorInterEnabled, "0"},
      {RemoteVarsInternetPopupEnabled, "0"},
      {RemoteVarsTleSummerStart, "0"},
      {RemoteVarsTleSummerEnd, "0"},
      {RemoteVarsTleSpaceStart, "0"},
      {RemoteVarsTleSpaceEnd, "0"},
      {RemoteVarsIdleInterstitialTimer, "0"},
      {RemoteVarsTleOlympicsStart, "0"},
      {RemoteVarsTleOlympicsEnd, "0"},
      {RemoteVarsSpreadPaintEnabled, "0"},
      {RemoteVarsWeeklyLeaderboardEnabled, "0"},
      {RemoteVarsNoAdsOfflinePlay, "0"},
      {RemoteVarsStartNoAds, "0"},
      {RemoteVarsLinearFtue, "1"},
      {RemoteVarsTleFireworkStart, "0"},
      {RemoteVarsTleFireworkEnd, "0"},
      {RemoteVarsNoAdsBanner, "0"},
      {RemoteVarsNoAdsPricing, "0"},
      {RemoteVarsFreeHint, freePowerups},
      {RemoteVarsFreeCompass, freePowerups},
      {RemoteVarsFreeBookmark, freePowerups},
      {RemoteVarsTleAutumnStart, "0"},
      {RemoteVarsTleAutumnEnd, "0"},
      {RemoteVarsTleHalloweenStart, "0"},
      {RemoteVarsTleHalloweenEnd, "0"},
      {RemoteVarsTleThanksgivingStart, "0"},
      {RemoteVarsTleThanksgivingEnd, "0"},
      {RemoteVarsTleWinterStart, "0"},
      {RemoteVarsTleWinterEnd, "0"},
      {RemoteVarsNoAdsBundle, "0"},
      {RemoteVarsNoAdsBundleDuration, std::to_string(DefaultNoAdsBundleDuration)},
      {RemoteVarsNoAdsBundleCooldown, "0"},
      {RemoteVarsDailyShopOfferPrice, "0"},
      {RemoteVarsDailyShopOfferRotation, std::string(DefaultDailyShopOfferRotation)},
      {RemoteVarsTleValentineStart, "0"},
      {RemoteVarsTleValentineEnd, "0"},
      {RemoteVarsMetaIntroMode, "1"},
      {RemoteVarsPermanentNoAdsEnabled, "0"},
      {RemoteVarsPremiumEnabled, "0"},
      {RemoteVarsPremiumRVCashEnabled, "0"},
  };
  for (const auto& [id, value] : defaults) {
    // Without this test the second run, after an account deletion, would add every id again. A
    // variable already registered with spawnMode 0, for example, keeps its 0 and does not go back
    // to 1.
    if (!RemoteVars::Has(id)) RemoteVars::Add(id, value);
  }
}

}  // namespace peel
