/*
 * Finds clips by name, numbers each playing and forwards it to the output if there is one. Voice
 * numbers and the onPlayed signal do not depend on the output, so callers behave alike in silence.
 */
#include "engine/audio/audio.h"

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace peel {
namespace {

constexpr double LongestKeptSeconds = 6;

std::shared_ptr<const AudioClip> LoadClip(std::string_view name) {
  Files& files = Files::Get();
  const std::string path = files.ContentPath(fmt::format("sounds/{}.wav", name));
  try {
    // Both a failed read and a failed decode that throw a runtime_error end in the warning and a
    // null clip.
    return std::make_shared<const AudioClip>(DecodeWav(files.Read(path)));
  } catch (const std::runtime_error& error) {
    LogWarning("Cannot play the sound \"{}\": {}", name, error.what());
    return nullptr;
  }
}

}  // namespace

void Audio::SetPaused(bool paused) {
  if (output) output->SetPaused(paused);
}

std::shared_ptr<const AudioClip> Audio::Clip(std::string_view name) {
  if (const auto kept = shortClips.find(name); kept != shortClips.end()) return kept->second;
  auto clip = LoadClip(name);
  // A null is kept as well, so a broken sound is neither tried nor logged again. Longer clips are
  // loaded anew at each call.
  if (!clip || clip->Seconds() <= LongestKeptSeconds) shortClips.emplace(name, clip);
  return clip;
}

VoiceId Audio::Start(std::string_view name, std::shared_ptr<const AudioClip> clip,
                     VoiceSettings settings) {
  onPlayed.Raise(name, settings);
  // Counted up before use, so the first voice is 1 and 0 names none.
  ++lastVoice;
  if (output) output->Start(lastVoice, std::move(clip), settings);
  return lastVoice;
}

void Audio::Adjust(VoiceId voice, VoiceSettings settings) {
  if (output) output->Adjust(voice, settings);
}

void Audio::Stop(VoiceId voice) {
  if (output) output->Stop(voice);
}

}  // namespace peel
