/*
 * Stands in for an audio ad service with a looping jingle and a strip that counts down. A request
 * is answered later by AnswerRequest, which either reports why there is no ad or starts one
 * through Play. Tick then runs the time down, and every ending, whether by time, skip or stop,
 * goes through End.
 */
#include "platform/local/ads/local_audio_ads.h"

#include <fmt/core.h>

#include "core/audio/audio_manager.h"
#include "core/kit/buttons.h"
#include "core/kit/labels.h"
#include "engine/ui/text.h"
#include "platform/local/ads/house_ads.h"

namespace peel {
namespace {

constexpr float SkipAfterSeconds = 1;

}  // namespace

LocalAudioAds::LocalAudioAds(LocalContext& context)
    : StandIn(context, "ads", Reach::Network, {"nofill", "displayfail", "skip"}) {
  EachFrame([this] { Tick(); });
}

void LocalAudioAds::RequestAndPlay(AudioAdFormat format) {
  Record("audio_request", {{"rewarded", format == AudioAdFormat::Rewarded}});
  Later([this, format] { AnswerRequest(format); });
  onRequestStarted.Raise();
}

void LocalAudioAds::AnswerRequest(AudioAdFormat format) {
  // One ad plays at a time, so a request answered during playback fails and leaves the current ad
  // alone.
  if (playback || IsFailing() || Mode() == "displayfail") {
    return onRequestCompleted.Raise(AudioAdRequestResult::Failed, nullptr);
  }
  // Forced test ads override the mode "nofill", but not a failing network, which was ruled out
  // above.
  if (!HasAds() && !forceTestAds) {
    return onRequestCompleted.Raise(AudioAdRequestResult::NoAdAvailable, nullptr);
  }
  // It plays before it is reported, since a listener may ask at once how long it will last.
  const AudioAd ad{"house_audio", format, AdSeconds};
  Play(ad);
  onRequestCompleted.Raise(AudioAdRequestResult::Finished, &ad);
  // A listener to the line above may already have stopped the ad, in which case its start is not
  // reported.
  if (playback) onPlaybackStarted.Raise(ad);
}

void LocalAudioAds::Play(const AudioAd& ad) {
  Record("audio_shown");
  // Set first, because ShowTimeLeft and UpdateMute read it. They also need the text and the
  // jingle, so they wait until the strip is open.
  playback = Playback{};
  const Callback<> skip(this, [this] { End(AudioAdPlaybackResult::Skipped); });
  const ui::Element end =
      ad.format == AudioAdFormat::Skippable
          ? OnTap(ui::ColorButton("buttonSkip", "Skip", ui::tone::Sky).Size(ui::ButtonSize::Small),
                  skip)
          : TestAdLabel();
  const ui::Element status =
      ui::Line("", ui::style::Body.Colored(ui::palette::Paper)).Name("textStatus").Into(textStatus);
  strip.Open(
      "HouseAudioAd", OverlayView::BannerOrder + 1,
      {DescribeAdStrip("radio", status, end, ui::anchor::Bottom).Add<AudioSource>().Into(jingle)});
  ShowTimeLeft();
  UpdateMute();
  jingle->SetLoop(true);
  jingle->Play("house_audio_ad");
}

void LocalAudioAds::Tick() {
  if (!playback) return;
  // Runs ahead of the pause check, so that pausing silences the jingle and changes to the music
  // setting are followed during the ad.
  UpdateMute();
  if (playback->isPaused) return;
  playback->secondsLeft -= Clock::Get().RealDeltaTime();
  if (playback->secondsLeft <= 0) return End(AudioAdPlaybackResult::Finished);
  // With 15 seconds in all, the skip comes once 14 or fewer are left.
  if (Mode() == "skip" && AdSeconds - playback->secondsLeft >= SkipAfterSeconds) {
    return End(AudioAdPlaybackResult::Skipped);
  }
  // The strip rounds up: 14.3 seconds left still reads 15, and the text changes on reaching 14.
  if (CeilToInt(playback->secondsLeft) != playback->secondsShown) ShowTimeLeft();
}

void LocalAudioAds::SetPaused(bool isPaused) {
  if (playback && std::exchange(playback->isPaused, isPaused) != isPaused) ShowTimeLeft();
}

void LocalAudioAds::ShowTimeLeft() {
  playback->secondsShown = CeilToInt(playback->secondsLeft);
  textStatus->SetText(playback->isPaused
                          ? "Test audio ad: paused"
                          : fmt::format("Test audio ad: {} s", playback->secondsShown));
}

void LocalAudioAds::UpdateMute() {
  // A pause mutes the jingle rather than stopping it, so nothing has to be restarted on resuming.
  jingle->SetMuted(playback->isPaused || AudioManager::Instance()->IsMusicMuted());
}

void LocalAudioAds::End(AudioAdPlaybackResult result) {
  // Emptying the playback first makes a second call do nothing, so each ad reports one ending. It
  // also lets a listener request another ad from the callback.
  if (!std::exchange(playback, std::nullopt)) return;
  strip.Close();
  Record("audio_ended", {{"result", static_cast<int>(result)}});
  onPlaybackCompleted.Raise(result);
}

}  // namespace peel
