/*
 * Renders a score into samples and packs samples into a WAV file. Synthesize mixes all notes into
 * one track that grows as needed, then adds echoes, folds a loop's tail back to its start, and
 * scales the result. The order matters: echoes must exist before the fold to ring across the seam,
 * and scaling comes last because the earlier steps change the loudest sample.
 */
#include "content/sounds/synthesizer.h"

#include <numbers>

#include "content/sounds/instruments.h"
#include "engine/base/random.h"

namespace peel::content {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
constexpr double VibratoHertz = 5;
constexpr double EchoSeconds = 0.19;
constexpr int EchoCount = 4;

size_t SampleCount(double seconds) {
  return static_cast<size_t>(std::lround(seconds * SampleRate));
}

// White noise through a resonant band-pass filter.
class BandNoise {
 public:
  explicit BandNoise(uint64_t seed) : random(seed) {}

  double Next(double hertz) {
    constexpr double Damping = 0.7;
    constexpr double HighestStableHertz = SampleRate / 6.0;
    // At the highest allowed pitch, a sixth of the sample rate, this is 2 * sin(30 degrees) = 1.
    // Pitches above it are held there to keep the filter from running away.
    const double tuning = 2 * std::sin(Turn / 2 * std::min(hertz, HighestStableHertz) / SampleRate);
    low += tuning * band;
    band += tuning * (random.Range(-1.0f, 1.0f) - low - Damping * band);
    return band / std::sqrt(tuning);  // A narrower band would otherwise be quieter.
  }

 private:
  Random random;
  double low = 0;
  double band = 0;
};

// Rises in a straight line over the attack, stays at 1 while the note is held, then falls to 0
// over the release. Squaring the fade softens its end: halfway through the release the level is
// 0.25. Attack and release must be above zero, as both are divisors.
double Envelope(const Note& note, double time) {
  const double swell = std::min(1.0, time / note.instrument->attack);
  const double fade = std::clamp(1 - (time - note.length) / note.instrument->release, 0.0, 1.0);
  return swell * fade * fade;
}

void Play(const Note& note, std::vector<float>& track) {
  const Instrument& instrument = *note.instrument;
  const size_t first = SampleCount(note.start);
  const size_t count = SampleCount(note.length + instrument.release);
  // Never shrinks the track, since an earlier note may ring on past this one.
  track.resize(std::max(track.size(), first + count));

  // Seeding by the start sample makes the same score give the same noise in every bake.
  BandNoise noise(first);
  double phase = 0;
  for (size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    // Glides by equal ratios, as the ear hears pitch: halfway from 220 to 880 Hz is 440. After the
    // held length it stays at the end pitch.
    const double slide = std::pow(note.endPitch / note.pitch, std::min(1.0, time / note.length));
    const double hertz =
        note.pitch * slide * (1 + instrument.vibrato * std::sin(Turn * VibratoHertz * time));
    // The phase is summed sample by sample, so a changing pitch bends the wave without a jump.
    phase += Turn * hertz / SampleRate;

    double sample = 0;
    for (const Instrument::Partial& partial : instrument.partials) {
      // A partial at or above half the sample rate would fold back as a false lower tone.
      if (hertz * partial.ratio >= SampleRate / 2.0) continue;
      const double wave = instrument.isNoise ? noise.Next(hertz) : std::sin(phase * partial.ratio);
      sample += wave * partial.gain * std::exp(-partial.decay * time);
    }
    track[first + i] += static_cast<float>(sample * note.gain * Envelope(note, time));
  }
}

std::vector<float> WithEcho(const std::vector<float>& dry, double strength) {
  if (strength == 0) return dry;
  const size_t delay = SampleCount(EchoSeconds);
  // Leaves room for the last echo. A strength of 0.5 gives repeats at 0.5, 0.25, 0.125 and 0.0625,
  // each 6080 samples after the one before.
  std::vector<float> wet(dry.size() + EchoCount * delay);
  for (int repeat = 0; repeat <= EchoCount; ++repeat) {
    const auto gain = static_cast<float>(std::pow(strength, repeat));
    for (size_t i = 0; i < dry.size(); ++i) wet[i + repeat * delay] += dry[i] * gain;
  }
  return wet;
}

void WrapAround(std::vector<float>& track, size_t length) {
  // The remainder lets a tail longer than the loop go round several times: with a length of 1000,
  // sample 2300 is added to sample 300.
  for (size_t i = length; i < track.size(); ++i) track[i % length] += track[i];
  track.resize(length);
}

void Normalize(std::vector<float>& track, double peak) {
  // Starts at the smallest normal positive float, not at 0, so that a silent track is not divided
  // by zero.
  float loudest = std::numeric_limits<float>::min();
  for (const float sample : track) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : track) sample = static_cast<float>(sample / loudest * peak);
}

void AppendLittleEndian(std::string& bytes, uint64_t value, int width) {
  // The shift is by 8 * i bits, and the cast keeps the lowest byte: 0x1234 in two bytes becomes 34
  // 12.
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> 8 * i);
}

}  // namespace

std::vector<float> Synthesize(const Score& score) {
  std::vector<float> track;
  for (const Note& note : score.notes) Play(note, track);
  track = WithEcho(track, score.echo);
  if (score.isLoop) WrapAround(track, SampleCount(score.seconds));
  Normalize(track, score.peak);
  return track;
}

std::string EncodeWav(const std::vector<float>& samples) {
  constexpr int BytesPerSample = 2;
  const size_t dataSize = samples.size() * BytesPerSample;
  std::string wav = "RIFF";
  // The bytes after this field: 4 for "WAVE", 8 + 16 for the format chunk, and 8 for the data
  // chunk's header, then the samples.
  AppendLittleEndian(wav, 36 + dataSize, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, 16, 4);  // The size of the format that follows:
  AppendLittleEndian(wav, 1, 2);   // plain samples,
  AppendLittleEndian(wav, 1, 2);   // one channel.
  AppendLittleEndian(wav, SampleRate, 4);
  AppendLittleEndian(wav, SampleRate * BytesPerSample, 4);
  AppendLittleEndian(wav, BytesPerSample, 2);
  AppendLittleEndian(wav, 8 * BytesPerSample, 2);
  wav += "data";
  AppendLittleEndian(wav, dataSize, 4);
  for (const float sample : samples) {
    // A negative sample wraps to a huge unsigned value whose two lowest bytes are its 16-bit two's
    // complement form.
    AppendLittleEndian(wav, static_cast<uint64_t>(RoundToInt(sample * INT16_MAX)), BytesPerSample);
  }
  return wav;
}

}  // namespace peel::content
