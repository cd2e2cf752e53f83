#pragma once

#include <string_view>

namespace peel {

/// The player's music, sound and vibration switches, kept in the save.
class PlayerSettings {
 public:
  static constexpr std::string_view PrefsMute = "mute";
  static constexpr std::string_view PrefsMuteSFX = "mute_sfx";
  static constexpr std::string_view PrefsVibration = "vibration";

  /// Writes the three defaults, unless the save has been given them before.
  static void InitializeSecurePrefs();

  static bool IsMuted();
  static bool IsSFXMuted();
  static bool IsVibrationEnabled();

  static void ToggleMuteMusic();
  static void ToggleMuteSFX();
  static void ToggleVibration();

  /// Has the audio manager follow the two saved mute switches.
  static void ApplyMuteSettings();
};

}  // namespace peel
