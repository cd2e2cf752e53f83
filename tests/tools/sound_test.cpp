/*
 * Checks the path from score text to sound: ParseScores turns text into scores with timed notes,
 * and Synthesize turns a score into samples. Two tests feed in small texts and read back the notes
 * or the error message. The last runs the project's own score files through both stages and judges
 * the samples.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "content/bake/content_error.h"
#include "content/bake/source_files.h"
#include "content/sounds/synthesizer.h"
#include "support/test_paths.h"

namespace peel::content {
namespace {

TEST(Scores, NotesChordsHoldsAndRepeatsLandWhereTheyAreWritten) {
  const Score score =
      ParseScores("loop a\n step 0.5\n bell 1 . A4+A5>A3 - | .\n bass 1 C#2 .", "a.score").at(0);
  // The bar line takes no time, so the bell has four steps of 0.5 s, which makes 2 s. The chord
  // starts at 0.5 s and the hold stretches it to 1 s. The bass fills only 1 s and so plays twice,
  // at 0 and 1.
  EXPECT_EQ(score.seconds, 2);
  ASSERT_EQ(score.notes.size(), 4u);
  const Note& slide = score.notes[1];
  EXPECT_EQ(std::tuple(slide.start, slide.length, slide.pitch, slide.endPitch),
            std::tuple(0.5, 1.0, 880.0, 220.0));
  EXPECT_EQ(score.notes[3].start, 1);
  EXPECT_NEAR(score.notes[3].pitch, 69.3, 0.01);
}

TEST(Scores, ABadOneIsRefusedWithItsFileAndLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"sound a\nkazoo 1 C4", "x.score:2: there is no instrument"},
      {"sound a\n\nbell 1 C4 H4", "x.score:3: H4 is not a note"},
      {"sound a\nstep 0", "x.score:2: expected a number"},
      {"loop a\nbell 1 C4 . .\nbass 1 C2 .", "2 steps does not fit into 3"},
  };
  for (const auto& each : cases) {
    EXPECT_THAT([&] { ParseScores(each.first, "x.score"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(each.second)));
  }
}

TEST(Scores, EverySoundIsAudibleDistinctAndFreeOfAClickAtItsEnds) {
  std::set<std::vector<float>> heard;
  for (const Path& file : FindFiles(SourcePath("content/sounds"), ".score")) {
    for (const Score& score : ParseScores(ReadFile(file), file)) {
      SCOPED_TRACE(score.name);
      const std::vector<float> samples = Synthesize(score);
      double energy = 0;
      for (const float sample : samples) energy += sample * sample;
      EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02);
      // Inserting fails for samples already in the set, so two scores that sound identical are
      // caught.
      EXPECT_TRUE(heard.insert(samples).second);

      // A loop's end runs into its start as smoothly as a wave runs on; an effect ends in silence.
      const float expectedNext = 2 * samples.back() - samples[samples.size() - 2];
      // For a loop the last two samples are extended in a straight line: 0.10 and 0.12 call for a
      // first sample near 0.14.
      EXPECT_NEAR(samples.front(), score.isLoop ? expectedNext : samples.back(), 0.01);
    }
  }
  // Without this, finding no score files would let the test pass unchecked.
  EXPECT_FALSE(heard.empty());
}

}  // namespace
}  // namespace peel::content
