/*
 * Translates the sound names in an event's content row into pointers to SoundController functions,
 * so that content picks the sounds and the level only has to call them. A field that is absent
 * leaves its pointer null.
 */
#include "events/seasonal/event_level_sounds.h"

#include "engine/base/json_reader.h"
#include "shell/sound_controller.h"

namespace peel {

EventLevelSounds ReadEventLevelSounds(const JsonReader& row) {
  using S = SoundController;
  EventLevelSounds sounds;
  if (const JsonReader music = row["music"]; music.IsPresent()) {
    // These are static functions, so the pointer can be called without a sound controller. A new
    // track needs an entry here before content can name it.
    sounds.music = music.OneOf<void (*)()>({{"autumn", &S::PlayBGMAutumn},
                                            {"earth", &S::PlayBGMEarth},
                                            {"easter", &S::PlayBGMEaster},
                                            {"firework", &S::PlayBGMFirework},
                                            {"halloween", &S::PlayBGMHalloween},
                                            {"olympics", &S::PlayBGMOlympics},
                                            {"space", &S::PlayBGMSpace},
                                            {"summer", &S::PlayBGMSummer},
                                            {"thanksgiving", &S::PlayBGMThanksgiving},
                                            {"valentine", &S::PlayBGMValentine},
                                            {"winter", &S::PlayBGMWinter}});
  }
  if (const JsonReader jingle = row["completionSound"]; jingle.IsPresent()) {
    // These are member functions, unlike the music, so the caller needs a SoundController instance
    // to play one. The two tables are separate: "lunar" names a jingle here but no track above.
    sounds.completion = jingle.OneOf<void (S::*)()>({{"advent", &S::PlayCompleteAdventSFX},
                                                     {"easter", &S::PlayCompleteEasterSFX},
                                                     {"lunar", &S::PlayCompleteLunarSFX},
                                                     {"olympics", &S::PlayCompleteOlympicsSFX},
                                                     {"space", &S::PlayCompleteSpaceSFX}});
  }
  return sounds;
}

}  // namespace peel
