/*
 * Opens the sound device under a driver name that SDL lacks, then under its dummy driver, which
 * needs no hardware.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"

namespace peel {
namespace {

TEST(SoundDevice, OpensWhenThereIsOneAndIsNullOtherwise) {
  setenv("SDL_AUDIODRIVER", "none-such", /*overwrite=*/1);
  EXPECT_EQ(OpenSoundDevice(), nullptr);
  setenv("SDL_AUDIODRIVER", "dummy", /*overwrite=*/1);
  EXPECT_NE(OpenSoundDevice(), nullptr);
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace peel
