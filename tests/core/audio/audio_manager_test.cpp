/*
 * Plays short sounds through the audio manager and measures what is heard. The fixture starts
 * track a, and music comes out at half its sound's volume, so a at 0.5 is heard as 0.25.
 */
#include "core/audio/audio_manager.h"

#include "support/audio_test.h"

namespace peel {
namespace {

class Music : public AudioTest {
 protected:
  Music() {
    AddSound("a", 0.5f, 0.1);
    AddSound("b", 0.25f, 0.1);
    AddSound("c", 0.125f, 0.1);
    manager.PlayMusic("a");
  }

  AudioManager& manager = *AudioManager::Instance();
};

TEST_F(Music, TracksFadeOverInTurnAndTheCurrentOneIsLeftAlone) {
  EXPECT_FLOAT_EQ(Listen(30), 0.25f);
  for (const char* track : {"a", "b", "b", "c"}) manager.PlayMusic(track);
  RunFrames(6);
  EXPECT_EQ(played, "a ");
  RunFrames();
  EXPECT_EQ(played, "a b ");
  EXPECT_FLOAT_EQ(manager.MusicVolume(), 0.125f);
  EXPECT_FLOAT_EQ(Listen(60), 0.0625f);
  EXPECT_EQ(played, "a b c ");
}

TEST_F(Music, AStoppedTrackCanPlayAgainAndEffectsHaveTheirOwnMute) {
  RunFrames();
  manager.StopMusic();
  EXPECT_EQ(Listen(), 0);
  manager.PlayMusic("a");
  manager.MuteSFX();
  manager.Play("b", false);
  EXPECT_FLOAT_EQ(Listen(), 0.25f);
  manager.UnmuteSFX();
  manager.MuteMusic();
  manager.Play("c", true);
  manager.Play("c", true);
  // That is b at 0.25, muted until UnmuteSFX, plus c at 0.125, counted once despite two calls.
  EXPECT_FLOAT_EQ(Listen(), 0.375f);
}

}  // namespace
}  // namespace peel
