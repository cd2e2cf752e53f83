#pragma once

#include <string>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"

namespace peel {

enum class AudioAdFormat { Rewarded = 0, Skippable = 1 };

enum class AudioAdRequestResult {
  Finished = 1,
  NoAdAvailable = 2,
  NotAudible = 3,
  Failed = 4,
  FrequencyCapReached = 5,
};

enum class AudioAdPlaybackResult {
  Finished = 0,
  Skipped = 1,
  Stopped = 2,
  Canceled = 3,
  Failed = 4
};

struct AudioAd {
  std::string id;
  AudioAdFormat format = AudioAdFormat::Skippable;
  float seconds = 0;
};

/// Plays one audio ad at a time while the game goes on, with a strip in the banner's place.
class AudioAds : public Ambient<AudioAds> {
 public:
  virtual ~AudioAds() = default;

  /// The ad network's name, for analytics.
  virtual std::string NetworkName() const = 0;
  virtual void SetCustomUserValue(const std::string& key, const std::string& value) = 0;
  /// Whether the service hands out test ads whatever is available.
  virtual bool ForceTestAds() const = 0;
  virtual void SetForceTestAds(bool force) = 0;
  /// Asks whether there is an ad to play. May answer before it returns.
  virtual void GetAdAvailability(Callback<bool> onAnswer) = 0;

  /// Raises onRequestStarted at once; onRequestCompleted and then the playback signals follow.
  virtual void RequestAndPlay(AudioAdFormat format) = 0;
  /// True from the start of playback to its end, also while paused.
  virtual bool HasAdBegunPlaying() const = 0;
  /// Seconds left of the current ad; 0 without one.
  virtual float TimeRemaining() const = 0;
  virtual bool IsPaused() const = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Stop() = 0;

  Signal<> onRequestStarted;
  /// The ad is null unless the result is Finished.
  Signal<AudioAdRequestResult, const AudioAd*> onRequestCompleted;
  Signal<const AudioAd&> onPlaybackStarted;
  Signal<AudioAdPlaybackResult> onPlaybackCompleted;
};

}  // namespace peel
