/*
 * Holds a fixed table of field descriptions and hands it out as a read-only view. Each row gives
 * an id and, where the defaults do not fit, its flags. The order of the rows is part of the
 * schema, so moving one changes what callers see.
 */
#include "platform/game_configurations.h"

namespace peel {
namespace {

// Names for the bare flags in the rows below: Integer and Text fill isText, NotCopied fills
// isCopied.
constexpr bool Integer = false;
constexpr bool Text = true;
constexpr bool NotCopied = false;

// A row with an id alone is a copied integer, by the defaults of GameConfigurationField. Flags go
// by position, so rvInterstitialTimer spells out Integer just to reach the one after it.
constexpr GameConfigurationField Fields[] = {
    {"subscriptionEnabled"},
    {"boosterPricing"},
    {"interstitialStartLevel"},
    {"interstitialStartTimer"},
    {"interstitialTimer"},
    {"audiomobStart"},
    {"audiomobInterval"},
    {"subscriptionDisplayAfterAD", Text},
    {"subscriptionDisplayAfterADType", Text},
    {"interstitialMinStickers"},
    {"audioMobTestEnabled"},
    {"audioMobAdBreak"},
    {"audioMobInterLimit"},
    {"bookmarkEnabled"},
    {"internetPopupEnabled"},
    {"tleSummerStart"},
    {"tleSummerEnd"},
    {"tleSpaceStart"},
    {"tleSpaceEnd"},
    {"tleOlympicsStart"},
    {"tleOlympicsEnd"},
    {"tleFireworkStart"},
    {"tleFireworkEnd"},
    {"tleAutumnStart"},
    {"tleAutumnEnd"},
    {"tleHalloweenStart"},
    {"tleHalloweenEnd"},
    {"tleThanksgivingStart"},
    {"tleThanksgivingEnd"},
    {"tleWinterStart"},
    {"tleWinterEnd"},
    {"tleValentineStart"},
    {"tleValentineEnd"},
    {"spreadPaintEnabled"},
    {"noAdsOfflinePlay"},
    {"startNoAds"},
    {"linearFtue"},
    {"noAdsBanner"},
    {"noAdsPricing"},
    {"freeHint"},
    {"freeCompass"},
    {"freeBookmark"},
    {"noAdsBundle"},
    {"noAdsBundleDuration"},
    {"noAdsBundleCooldown"},
    {"interOpenEnabled"},
    {"interOpenColdStartEnabled"},
    {"interOpenColdStartLevel"},
    {"interOpenColdStartInterval"},
    {"interOpenPause"},
    {"interOpenTimer"},
    {"interOpenTimerInters"},
    {"floorInterEnabled"},
    {"weeklyLeaderboardEnabled"},
    {"idleInterstitialTimer"},
    {"catLevelEnabled"},
    {"metaIntroMode"},
    {"permanentNoAdsEnabled"},
    {"premiumEnabled"},
    {"premiumRVCashEnabled"},
    {"rvInterstitialTimer", Integer, NotCopied},
    {"ftueStickerCount", Text, NotCopied},
    {"ftueStickerReveal", Text, NotCopied},
};

}  // namespace

// The table has static lifetime, so the view stays valid for the whole run.
std::span<const GameConfigurationField> GameConfigurationFields() { return Fields; }

}  // namespace peel
