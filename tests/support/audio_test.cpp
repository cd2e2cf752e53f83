/*
 * Gives audio tests a real mixer and sounds that they make themselves. AddSound writes a WAV file
 * of constant samples into the test's content folder, and Listen advances the game and the mixer
 * in step, so the level heard follows from the levels written.
 */
#include "support/audio_test.h"

#include <array>

namespace peel {
namespace {

std::string LittleEndian(int value, int byteCount) {
  std::string bytes;
  // Takes the lowest byte first: 600 is 0x0258, so four bytes give 58 02 00 00.
  for (int i = 0; i < byteCount; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Chunk(const std::string& id, const std::string& body) {
  return id + LittleEndian(static_cast<int>(body.size()), 4) + body;
}

}  // namespace

AudioTest::AudioTest() {
  auto output = std::make_unique<Mixer>(SampleRate);
  // The pointer is taken before the move hands the mixer's ownership to Audio.
  mixer = output.get();
  Audio::Get().SetOutput(std::move(output));
  Audio::Get().onPlayed.ConnectUnowned(
      [this](std::string_view name, const VoiceSettings&) { played += fmt::format("{} ", name); });
}

void AudioTest::AddSound(std::string_view name, float level, double seconds) {
  // In order: PCM, one channel, samples per second, bytes per second, bytes per sample frame and
  // bits per sample.
  const std::string monoPcm16 = LittleEndian(1, 2) + LittleEndian(1, 2) +
                                LittleEndian(SampleRate, 4) + LittleEndian(SampleRate * 2, 4) +
                                LittleEndian(2, 2) + LittleEndian(16, 2);
  std::string samples;
  for (int i = 0; i < seconds * SampleRate; ++i)
    samples += LittleEndian(RoundToInt(level * 32768), 2);
  sounds.Write(sounds.ContentPath(fmt::format("sounds/{}.wav", name)),
               Chunk("RIFF", "WAVE" + Chunk("fmt ", monoPcm16) + Chunk("data", samples)));
}

float AudioTest::Listen(int frames) {
  // Holds one sixtieth of a second: 600 / 60 = 10 samples for each channel.
  std::array<float, SampleRate / 60 * Mixer::Channels> stream{};
  for (int i = 0; i < frames; ++i) {
    RunFrames();
    mixer->Render(stream);
  }
  return stream.back();
}

}  // namespace peel
