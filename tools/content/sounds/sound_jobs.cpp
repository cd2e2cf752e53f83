/*
 * Gives the oven one job for each score found. A job's fingerprint covers SoundVersion and the
 * score's source, and its function keeps its own copy of the score, because the loop's is gone
 * afterwards.
 */
#include "content/sounds/sound_jobs.h"

#include "content/sounds/synthesizer.h"

namespace peel::content {
namespace {

// Raise it when the same score would sound different.
constexpr int SoundVersion = 1;

}  // namespace

void AddSoundJobs(Oven& oven, const Path& contentFolder) {
  for (const Path& file : FindFiles(contentFolder / "sounds", ".score")) {
    for (const Score& score : ParseScores(ReadFile(file), file)) {
      oven.Add(
          {"sound " + score.name, Fingerprint().Add(SoundVersion).Add(score.source), [score] {
             return BakedFiles{{"sounds/" + score.name + ".wav", EncodeWav(Synthesize(score))}};
           }});
    }
  }
}

}  // namespace peel::content
