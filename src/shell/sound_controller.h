/*
 * Gives each sound a named operation, so that callers never handle clip names. The static
 * operations pass through PlayMusic or PlayEffect and need no instance of this class, whereas the
 * jingles, PlayCorrectSFX and the pitch setters work on audioSource, which OnWake fills. That one
 * source is shared, so its pitch carries over from one call to the next until something sets it
 * again.
 */
#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/audio/audio_source.h"

namespace peel {

/// The sound board: one operation for each sound of the game.
class SoundController : public SceneSingleton<SoundController> {
 public:
  // ---- Music, which plays only while the application's music switch is on

  static void PlayBGM() { PlayMusic("bgm"); }
  static void PlayBGMEaster() { PlayMusic("bgm_easter"); }
  static void PlayBGMEarth() { PlayMusic("bgm_earth"); }
  static void PlayBGMSummer() { PlayMusic("bgm_summer"); }
  static void PlayBGMSpace() { PlayMusic("bgm_space"); }
  static void PlayBGMOlympics() { PlayMusic("bgm_olympics"); }
  static void PlayBGMFirework() { PlayMusic("bgm_firework"); }
  static void PlayBGMAutumn() { PlayMusic("bgm_autumn"); }
  static void PlayBGMHalloween() { PlayMusic("bgm_halloween"); }
  static void PlayBGMThanksgiving() { PlayMusic("bgm_thanksgiving"); }
  static void PlayBGMWinter() { PlayMusic("bgm_winter"); }
  static void PlayBGMValentine() { PlayMusic("bgm_valentine"); }

  // ---- Effects

  static void PlayPickupSFX() { PlayEffect("pickup"); }
  static void PlayWrongSFX() { PlayEffect("wrong"); }
  static void PlayResultConfettiSFX() { PlayEffect("result_confetti"); }
  static void PlayOpenChestSFX() { PlayEffect("open_chest"); }
  static void PlayUpgradeSFX_Building() { PlayEffect("upgrade"); }
  static void PlayUpgradeFinalSFX_Building() { PlayEffect("upgrade_final"); }
  static void PlayCityComplete_Building() { PlayEffect("city_complete"); }
  static void PlayBadge_Building() { PlayEffect("badge"); }
  static void PlaySpawnCard() { PlayEffect("spawn_card"); }
  static void PlayShowCard() { PlayEffect("show_card"); }
  static void PlayCardMerge() { PlayEffect("card_merge"); }
  static void PlayCardMerging() { PlayEffect("card_merging"); }
  // The clip's name differs from the operation's here, so look for the string when tracing the
  // sound.
  static void PlayShowSpecialItem() { PlayEffect("converted_special_item"); }
  static void PlaySlashCardPack() { PlayEffect("slash_card_pack"); }
  static void PlayOpenGachaPack() { PlayEffect("open_gacha_pack"); }
  static void PlayProgressBarFill() { PlayEffect("progress_bar_fill"); }
  static void PlayProgressComplete() { PlayEffect("progress_complete"); }
  static void PlayNewPoolPopup() { PlayEffect("new_pool_popup"); }
  static void PlayCityIcon() { PlayEffect("city_icon"); }
  static void PlaySpawnCardPool() { PlayEffect("spawn_card_pool"); }
  static void PlayFireworkOne() { PlayEffect("firework_one"); }
  static void PlayFireworkTwo() { PlayEffect("firework_two"); }
  static void PlayFireworkThree() { PlayEffect("firework_three"); }
  // TibController already plays this for every ButtonEx click, so a click handler on such a button
  // should not play it as well.
  static void PlayClick();
  /// In the weekly tournament it plays at the pitch last set here, which rises with the combo.
  void PlayCorrectSFX(bool isWeeklyLeaderboardEnabled);

  // ---- The jingles of a finished level, on a source of their own so that they can be cut short

  void PlayCompleteSFX() { PlayJingle("complete"); }
  void PlayComplete2xSFX() { PlayJingle("complete2x"); }
  void PlayCompleteAdventSFX() { PlayJingle("complete_advent"); }
  void PlayCompleteLunarSFX() { PlayJingle("complete_lunar"); }
  void PlayCompleteEasterSFX() { PlayJingle("complete_easter"); }
  void PlayCompleteSpaceSFX() { PlayJingle("complete_space"); }
  void PlayCompleteOlympicsSFX() { PlayJingle("complete_olympics"); }
  // Acts on the whole source, which also carries the correct sound of the weekly tournament.
  void StopCompleteSFX() { audioSource->Stop(); }

  // The pitch lasts until the next call. After a combo sets 1.2, correct sounds in the tournament
  // play at 1.2 until a jingle puts it back to 1, and the combo must then set it again.
  void SetAudioSourcePitch(float pitch) { audioSource->SetPitch(pitch); }
  void ResetAudioSourcePitch() { SetAudioSourcePitch(1); }

 protected:
  void OnWake() override;
  // PlayMusic uses the instances of AppController and AudioManager, so both must exist by the time
  // this runs.
  void OnStart() override { PlayBGM(); }

 private:
  static void PlayMusic(std::string_view clip);
  static void PlayEffect(std::string_view clip);
  void PlayJingle(std::string_view clip);

  // Unset until OnWake, so jingles and pitch changes must wait for it.
  Ref<AudioSource> audioSource;
};

}  // namespace peel
