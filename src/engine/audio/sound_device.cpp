#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"

namespace peel {
namespace {

constexpr int SampleRate = 44100;
constexpr Uint16 FramesPerBlock = 512;  // About 12 ms: a tap and its sound feel simultaneous.

/// A mixer that SDL's default playback device reads from. Needs SDL's audio.
class SoundDevice final : public Mixer {
 public:
  SoundDevice() : Mixer(SampleRate) {
    SDL_AudioSpec format{};
    format.freq = SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = Channels;
    format.samples = FramesPerBlock;
    format.callback = &Fill;
    format.userdata = static_cast<Mixer*>(this);
    device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, /*allowed_changes=*/0);
    if (IsOpen()) SDL_PauseAudioDevice(device, 0);
  }

  ~SoundDevice() override {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device != 0; }

 private:
  static void Fill(void* mixer, Uint8* stream, int byteCount) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(byteCount) / sizeof(float)});
  }

  SDL_AudioDeviceID device = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  // Where no device opens, SDL's audio stays up: quitting it waits for its watch over the devices,
  // which sleeps a tenth of a second at a time, and the start would wait with it.
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  auto device = std::make_unique<SoundDevice>();
  if (!device->IsOpen()) return nullptr;
  return device;
}

}  // namespace peel
