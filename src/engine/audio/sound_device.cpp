#include <SDL.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/mixer.h"

namespace peel {
namespace {

constexpr int SampleRate = 44100;
constexpr Uint16 FramesPerBlock = 512;  // About 12 ms: a tap and its sound feel simultaneous.

/// A mixer that SDL's default playback device reads from.
class SoundDevice final : public Mixer {
 public:
  SoundDevice() : Mixer(SampleRate), hasSubsystem(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (!hasSubsystem) return;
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
    if (IsOpen()) SDL_CloseAudioDevice(device);
    if (hasSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const { return device != 0; }

 private:
  static void Fill(void* mixer, Uint8* stream, int byteCount) {
    static_cast<Mixer*>(mixer)->Render(
        {reinterpret_cast<float*>(stream), static_cast<std::size_t>(byteCount) / sizeof(float)});
  }

  bool hasSubsystem;
  SDL_AudioDeviceID device = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSoundDevice() {
  auto device = std::make_unique<SoundDevice>();
  if (!device->IsOpen()) return nullptr;
  return device;
}

}  // namespace peel
