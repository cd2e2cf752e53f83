/*
 * Keeps the music, sound and vibration switches in the save and brings the audio manager into line
 * with them. Changing a mute switch saves it first and then applies it, since applying reads the
 * saved values back.
 */
#include "shell/hub/player_settings.h"

#include "core/audio/audio_manager.h"
#include "core/save/secure_prefs.h"

namespace peel {
namespace {

void Flip(std::string_view key) { SecurePrefs::SetBool(key, !SecurePrefs::GetBool(key)); }

}  // namespace

void PlayerSettings::InitializeSecurePrefs() {
  // The music key stands for all three: once it exists, the player's own choices are never
  // overwritten by defaults.
  if (SecurePrefs::HasKey(PrefsMute)) return;
  SecurePrefs::SetBool(PrefsMute, false);
  SecurePrefs::SetBool(PrefsMuteSFX, false);
  SecurePrefs::SetBool(PrefsVibration, true);
}

bool PlayerSettings::IsMuted() { return SecurePrefs::GetBool(PrefsMute); }
bool PlayerSettings::IsSFXMuted() { return SecurePrefs::GetBool(PrefsMuteSFX); }
bool PlayerSettings::IsVibrationEnabled() { return SecurePrefs::GetBool(PrefsVibration); }

void PlayerSettings::ToggleMuteMusic() {
  Flip(PrefsMute);
  ApplyMuteSettings();
}

void PlayerSettings::ToggleMuteSFX() {
  Flip(PrefsMuteSFX);
  ApplyMuteSettings();
}

void PlayerSettings::ToggleVibration() { Flip(PrefsVibration); }

void PlayerSettings::ApplyMuteSettings() {
  // The instance is dereferenced unchecked, so the audio manager must exist before a mute switch
  // is toggled or applied.
  AudioManager& audio = *AudioManager::Instance();
  IsMuted() ? audio.MuteMusic() : audio.UnmuteMusic();
  IsSFXMuted() ? audio.MuteSFX() : audio.UnmuteSFX();
}

}  // namespace peel
