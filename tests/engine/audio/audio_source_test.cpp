/*
 * Plays sounds of constant level through one source and compares the mixed level with the expected
 * sum. The two sounds differ in level and length, so the sum tells which of them are still heard.
 */
#include "engine/audio/audio_source.h"

#include "support/audio_test.h"

namespace peel {
namespace {

class AudioSources : public AudioTest {
 protected:
  AudioSources() {
    AddSound("hum", 0.5f, 1);
    AddSound("tick", 0.125f, 0.5);
  }

  AudioSource& source = scene.AddChild("speaker").Add<AudioSource>();
};

TEST_F(AudioSources, OneShotsOverlapTheOwnClipAndAllFollowVolumeMuteAndPause) {
  source.Play("tick");
  source.Play("hum");
  source.PlayOneShot("tick");
  source.PlayOneShot("tick", 0.5f);
  // Play("hum") has replaced the source's own tick, while the one-shots add to it: 0.5 + 0.125 +
  // 0.5 * 0.125 = 0.6875.
  EXPECT_FLOAT_EQ(Listen(), 0.6875f);
  source.SetVolume(0.5f);
  EXPECT_FLOAT_EQ(Listen(), 0.34375f);
  source.SetMuted(true);
  EXPECT_EQ(Listen(), 0);
  source.SetMuted(false);
  engine.SetPaused(true);
  EXPECT_EQ(Listen(), 0);
  engine.SetPaused(false);
  EXPECT_FLOAT_EQ(Listen(30), 0.25f);
  source.GetNode().Destroy();
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioSources, PitchShortensASoundAndOnlyTheOwnClipLoops) {
  source.SetPitch(2);
  source.Play("hum");
  // At pitch 2 the one-second hum lasts 30 frames of a sixtieth of a second.
  EXPECT_FLOAT_EQ(Listen(29), 0.5f);
  EXPECT_TRUE(source.IsPlaying());
  EXPECT_EQ(Listen(), 0);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play("hum");
  source.PlayOneShot("tick");
  EXPECT_FLOAT_EQ(Listen(100), 0.5f);
  EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSources, AMissingOrDamagedSoundIsLoggedAndNoDeviceChangesNothing) {
  Audio::Get().SetOutput(nullptr);
  sounds.Write(sounds.ContentPath("sounds/damaged.wav"), "RIFF....WAVE");
  for (const char* name : {"missing", "damaged", "tick"}) source.PlayOneShot(name);
  EXPECT_TRUE(HasLogged("\"missing\"") && HasLogged("\"damaged\""));
  EXPECT_EQ(played, "tick ");
  // The half second of the tick must run out on time even with no output to hear it.
  RunFrames(29);
  EXPECT_TRUE(source.IsPlaying());
  RunFrames(2);
  EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace peel
