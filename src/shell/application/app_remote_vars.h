/*
 * Names the application's remote variables and holds the few defaults that are constants of their
 * own. The ids serve as keys into RemoteVars, both when InitializeRemoteVarsDefaultValue registers
 * the defaults and when a feature reads a value. AppController inherits the class, so its users
 * can reach the ids through it.
 */
#pragma once

#include <string_view>

namespace peel {

/// The application's remote variables: their ids, and their defaults.
class AppRemoteVars {
 public:
  // The text is the key itself. Changing its spelling makes readers look under a new key, where a
  // value supplied under the old one is not found. The constant's name can change freely.
  static constexpr std::string_view RemoteVarsCatLevelEnabled = "catLevelEnabled";
  // Read as an integer: 0 selects the normal spawn mode, any other value the immediate one.
  // AppController reads it when the save is ready and again on each update of the variables.
  static constexpr std::string_view RemoteVarsSpawnMode = "spawnMode";
  static constexpr std::string_view RemoteVarsRemoveAdsType = "removeAdsType";
  static constexpr std::string_view RemoteVarsSubscriptionEnabled = "subscriptionEnabled";
  static constexpr std::string_view RemoteVarsBoosterPricing = "boosterPricing";
  // Holds two numbers in one text, by default "1,1000", so it cannot be read as a single integer.
  static constexpr std::string_view RemoteVarsSubscriptionDisplayAfterAD =
      "subscriptionDisplayAfterAD";
  // A word and not a number; the default is "weekly".
  static constexpr std::string_view RemoteVarsSubscriptionDisplayAfterADType =
      "subscriptionDisplayAfterADType";
  // Unlike most of the numeric variables here, this one does not start at 0: its default is 5.
  static constexpr std::string_view RemoteVarsInterstitialMinStickers = "interstitialMinStickers";
  static constexpr std::string_view RemoteVarsAudioMobTestEnabled = "audioMobTestEnabled";
  static constexpr std::string_view RemoteVarsAudioMobAdBreak = "audioMobAdBreak";
  static constexpr std::string_view RemoteVarsAudioMobInterLimit = "audioMobInterLimit";
  static constexpr std::string_view RemoteVarsBookmarkEnabled = "bookmarkEnabled";
  static constexpr std::string_view RemoteVarsFloorInterEnabled = "floorInterEnabled";
  static constexpr std::string_view RemoteVarsInternetPopupEnabled = "internetPopupEnabled";
  static constexpr std::string_view RemoteVarsIdleInterstitialTimer = "idleInterstitialTimer";
  static constexpr std::string_view RemoteVarsSpreadPaintEnabled = "spreadPaintEnabled";
  static constexpr std::string_view RemoteVarsWeeklyLeaderboardEnabled = "weeklyLeaderboardEnabled";
  static constexpr std::string_view RemoteVarsNoAdsOfflinePlay = "noAdsOfflinePlay";
  static constexpr std::string_view RemoteVarsStartNoAds = "startNoAds";
  // On by default, unlike most of the switches here, so turning it off takes an explicit 0.
  static constexpr std::string_view RemoteVarsLinearFtue = "linearFtue";
  static constexpr std::string_view RemoteVarsNoAdsBanner = "noAdsBanner";
  static constexpr std::string_view RemoteVarsNoAdsPricing = "noAdsPricing";
  // This and the next two ids take their default from DefaultFreePowerupAmount, but each can be
  // given its own value remotely.
  static constexpr std::string_view RemoteVarsFreeHint = "freeHint";
  static constexpr std::string_view RemoteVarsFreeCompass = "freeCompass";
  static constexpr std::string_view RemoteVarsFreeBookmark = "freeBookmark";
  static constexpr std::string_view RemoteVarsNoAdsBundle = "noAdsBundle";
  // Falls back to DefaultNoAdsBundleDuration, while the cooldown below falls back to 0.
  static constexpr std::string_view RemoteVarsNoAdsBundleDuration = "noAdsBundleDuration";
  static constexpr std::string_view RemoteVarsNoAdsBundleCooldown = "noAdsBundleCooldown";
  static constexpr std::string_view RemoteVarsDailyShopOfferPrice = "dailyShopOfferPrice";
  // A list in one text; see DefaultDailyShopOfferRotation for its form.
  static constexpr std::string_view RemoteVarsDailyShopOfferRotation = "dailyShopOfferRotation";
  static constexpr std::string_view RemoteVarsMetaIntroMode = "metaIntroMode";
  static constexpr std::string_view RemoteVarsPermanentNoAdsEnabled = "permanentNoAdsEnabled";
  static constexpr std::string_view RemoteVarsPremiumEnabled = "premiumEnabled";
  static constexpr std::string_view RemoteVarsPremiumRVCashEnabled = "premiumRVCashEnabled";

  // Event windows, in unix seconds; 0 means none.
  static constexpr std::string_view RemoteVarsTleSummerStart = "tleSummerStart";
  // Each event has a pair of ids, start and end. Both default to 0, so an event has no window
  // until values arrive for it.
  static constexpr std::string_view RemoteVarsTleSummerEnd = "tleSummerEnd";
  static constexpr std::string_view RemoteVarsTleSpaceStart = "tleSpaceStart";
  static constexpr std::string_view RemoteVarsTleSpaceEnd = "tleSpaceEnd";
  static constexpr std::string_view RemoteVarsTleOlympicsStart = "tleOlympicsStart";
  static constexpr std::string_view RemoteVarsTleOlympicsEnd = "tleOlympicsEnd";
  static constexpr std::string_view RemoteVarsTleFireworkStart = "tleFireworkStart";
  static constexpr std::string_view RemoteVarsTleFireworkEnd = "tleFireworkEnd";
  static constexpr std::string_view RemoteVarsTleAutumnStart = "tleAutumnStart";
  static constexpr std::string_view RemoteVarsTleAutumnEnd = "tleAutumnEnd";
  static constexpr std::string_view RemoteVarsTleHalloweenStart = "tleHalloweenStart";
  static constexpr std::string_view RemoteVarsTleHalloweenEnd = "tleHalloweenEnd";
  static constexpr std::string_view RemoteVarsTleThanksgivingStart = "tleThanksgivingStart";
  static constexpr std::string_view RemoteVarsTleThanksgivingEnd = "tleThanksgivingEnd";
  static constexpr std::string_view RemoteVarsTleWinterStart = "tleWinterStart";
  static constexpr std::string_view RemoteVarsTleWinterEnd = "tleWinterEnd";
  static constexpr std::string_view RemoteVarsTleValentineStart = "tleValentineStart";
  static constexpr std::string_view RemoteVarsTleValentineEnd = "tleValentineEnd";

  // Turned into text when it is registered, as "48".
  static constexpr int DefaultNoAdsBundleDuration = 48;
  // One number behind three variables: hint, compass and bookmark each start with "2".
  static constexpr int DefaultFreePowerupAmount = 2;
  // Has a space after each comma, which code that splits the list has to allow for.
  static constexpr std::string_view DefaultDailyShopOfferRotation = "0, 1, 2";

  /// Registers those that are not registered yet.
  static void InitializeRemoteVarsDefaultValue();
};

}  // namespace peel
