/*
 * Holds the keys under which the ad code finds its pacing numbers. AdSettings looks each key up in
 * the "hub" section for a default, HubAds registers those defaults, and the ad classes then read
 * the live values by the same keys. A key renamed here has to be renamed in the configuration as
 * well.
 */
#pragma once

#include <string_view>

namespace peel {

/// The remote variables that pace ads. Each one's default is the "hub" setting of the same name.
struct AdRemoteVars {
  // The views point at string literals, so an AdSettings::RemoteDefault can keep one without
  // owning its text.
  static constexpr std::string_view RemoteVarsInterstitialStartLevel = "interstitialStartLevel";
  static constexpr std::string_view RemoteVarsInterstitialStartTimer = "interstitialStartTimer";
  static constexpr std::string_view RemoteVarsInterstitialTimer = "interstitialTimer";
  static constexpr std::string_view RemoteVarsRvInterstitialTimer = "rvInterstitialTimer";
  static constexpr std::string_view RemoteVarsInterOpenEnabled = "interOpenEnabled";
  static constexpr std::string_view RemoteVarsInterOpenColdStartEnabled =
      "interOpenColdStartEnabled";
  static constexpr std::string_view RemoteVarsInterOpenColdStartLevel = "interOpenColdStartLevel";
  static constexpr std::string_view RemoteVarsInterOpenColdStartInterval =
      "interOpenColdStartInterval";
  static constexpr std::string_view RemoteVarsInterOpenTimer = "interOpenTimer";
  static constexpr std::string_view RemoteVarsInterOpenPause = "interOpenPause";
  static constexpr std::string_view RemoteVarsInterOpenTimerInters = "interOpenTimerInters";
  static constexpr std::string_view RemoteVarsAudiomobStart = "audiomobStart";
  static constexpr std::string_view RemoteVarsAudiomobInterval = "audiomobInterval";
};

}  // namespace peel
