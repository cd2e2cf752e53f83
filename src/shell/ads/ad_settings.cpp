/*
 * Turns the "hub" section into an AdSettings in one pass: first the unit ids and banner options,
 * then a default for each pacing variable, which HubAds later registers in the order listed here.
 */
#include "shell/ads/ad_settings.h"

#include "shell/ads/ad_remote_vars.h"

namespace peel {
namespace {

// The values follow the field order of AdUnitInfo. Only the app-open id has a fallback, the empty
// string.
AdSettings::AdUnitInfo ReadUnits(const JsonReader& units) {
  return {units["bannerAdId"].Text(), units["interstitialAdId"].Text(),
          units["rewardedAdId"].Text(), units["interOpenAdId"].TextOr("")};
}

}  // namespace

// With enableDensityScale off, densityScale is not read at all and the factor is 1, which leaves
// the banner's height unscaled.
AdSettings::AdSettings(const JsonReader& hub)
    : mediationUnits(ReadUnits(hub["mediationUnits"])),
      biddingUnits(ReadUnits(hub["headerBiddingUnits"])),
      floorControlUnit(hub["floorControlUnit"].Text()),
      bannerSimulation(hub["bannerSimulation"].Bool()),
      densityScale(hub["enableDensityScale"].Bool() ? hub["densityScale"].Float(0, 4) : 1) {
  for (const JsonReader& unit : hub["floorTestUnits"].Items())
    floorTestUnits.push_back(unit.Text());

  using Vars = AdRemoteVars;
  // One id serves as both the JSON key and the variable's name. Negative numbers are outside the
  // accepted range.
  const auto read = [&](bool ignoresLoad, std::initializer_list<std::string_view> ids) {
    for (const auto id : ids)
      remoteDefaults.push_back({id, hub[id].Int(0, INT32_MAX), ignoresLoad});
  };
  read(true, {Vars::RemoteVarsInterstitialStartLevel, Vars::RemoteVarsInterstitialStartTimer,
              Vars::RemoteVarsInterstitialTimer, Vars::RemoteVarsRvInterstitialTimer});
  read(false, {Vars::RemoteVarsInterOpenEnabled, Vars::RemoteVarsInterOpenColdStartEnabled,
               Vars::RemoteVarsInterOpenColdStartLevel, Vars::RemoteVarsInterOpenColdStartInterval,
               Vars::RemoteVarsInterOpenTimer, Vars::RemoteVarsInterOpenPause,
               Vars::RemoteVarsInterOpenTimerInters});
  read(true, {Vars::RemoteVarsAudiomobStart, Vars::RemoteVarsAudiomobInterval});
}

}  // namespace peel
