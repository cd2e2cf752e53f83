/*
 * Lets SDL parse a WAV held in memory, refuses formats the engine does not play, and copies the
 * samples into a clip that owns them.
 */
#include "engine/audio/audio_clip.h"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>

namespace peel {

AudioClip DecodeWav(std::string_view bytes) {
  if (!std::in_range<int>(bytes.size())) throw std::runtime_error("the file is too large");
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 byteCount = 0;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL closes `source` itself, also when loading fails.
  if (!SDL_LoadWAV_RW(source, /*freesrc=*/1, &format, &data, &byteCount)) {
    throw std::runtime_error(SDL_GetError());
  }
  // Frees SDL's buffer on every way out from here, the throws below included.
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> release(data, &SDL_FreeWAV);
  if (format.format != AUDIO_S16SYS || format.channels > 2 || format.freq <= 0) {
    throw std::runtime_error("expected 16-bit mono or stereo sound");
  }

  // The division drops an odd last byte, and the copy below uses the rounded size.
  AudioClip clip{.samples = std::vector<std::int16_t>(byteCount / sizeof(std::int16_t)),
                 .channels = format.channels,
                 .sampleRate = format.freq};
  if (clip.FrameCount() == 0) throw std::runtime_error("the file holds no sound");
  std::memcpy(clip.samples.data(), data, clip.samples.size() * sizeof(std::int16_t));
  return clip;
}

}  // namespace peel
