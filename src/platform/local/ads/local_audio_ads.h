/*
 * Keeps the state of at most one audio ad and answers questions about it directly from that state.
 * Whether the optional playback holds a value is what tells playing from idle, and pausing,
 * stopping and the time left all go by it. Requests and availability are answered through
 * callbacks instead.
 */
#pragma once

#include <optional>
#include <string>

#include "platform/audio_ads.h"
#include "platform/local/overlay_view.h"
#include "platform/local/stand_in.h"

namespace peel {

class AudioSource;
class Text;

/// Plays a house audio ad, with a strip that counts it down. It follows the modes of the video ads.
class LocalAudioAds : public AudioAds, public StandIn {
 public:
  static constexpr float AdSeconds = 15;

  explicit LocalAudioAds(LocalContext& context);

  std::string NetworkName() const override { return "HouseAudio"; }
  void SetCustomUserValue(const std::string& key, const std::string&) override {
    // The journal gets the key alone, without the value.
    Record("audio_user_value", {{"key", key}});
  }
  bool ForceTestAds() const override { return forceTestAds; }
  void SetForceTestAds(bool force) override { forceTestAds = force; }
  void GetAdAvailability(Callback<bool> onAnswer) override {
    Answer(std::move(onAnswer), HasAds());
  }

  void RequestAndPlay(AudioAdFormat format) override;
  // Stays true while the ad is paused, until End clears the playback.
  bool HasAdBegunPlaying() const override { return playback.has_value(); }
  float TimeRemaining() const override { return playback ? playback->secondsLeft : 0; }
  bool IsPaused() const override { return playback && playback->isPaused; }
  void Pause() override { SetPaused(true); }
  void Resume() override { SetPaused(false); }
  // Does nothing when no ad is playing, since End checks for that.
  void Stop() override { End(AudioAdPlaybackResult::Stopped); }

 private:
  struct Playback {
    float secondsLeft = AdSeconds;
    bool isPaused = false;
    // Zero until Play calls ShowTimeLeft, which writes the first count.
    int secondsShown = 0;  ///< What the strip reads.
  };

  // Leaves forced test ads out of account; AnswerRequest tests for those itself.
  bool HasAds() const { return !IsFailing() && Mode() != "nofill"; }
  void AnswerRequest(AudioAdFormat format);
  void Play(const AudioAd& ad);
  void Tick();
  void SetPaused(bool isPaused);
  void ShowTimeLeft();
  void UpdateMute();
  void End(AudioAdPlaybackResult result);

  bool forceTestAds = false;
  std::optional<Playback> playback;
  OverlayView strip;
  Ref<Text> textStatus;
  Ref<AudioSource> jingle;
};

}  // namespace peel
