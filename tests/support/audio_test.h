#pragma once

#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace peel {

/// An engine test with sounds of its own, which can listen to what the real mixer makes of them.
class AudioTest : public EngineTest {
 protected:
  static constexpr int SampleRate = 600;

  AudioTest();

  /// Adds a sound that holds one level, from -1 to 1, throughout.
  void AddSound(std::string_view name, float level, double seconds);
  /// Runs frames, mixing as a device would, and answers with the last level heard.
  float Listen(int frames = 2);

  Files sounds{{.content = folder.Path("content"), .data = folder.Path("device")}};
  /// The name of each sound started, followed by a blank.
  std::string played;

 private:
  Mixer* mixer;
};

}  // namespace peel
