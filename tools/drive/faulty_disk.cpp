/*
 * Makes writes to the game's data folder fail on demand: SetMode picks the trouble and its
 * countdown, and BeforeStep applies them ahead of each step.
 */
#include "drive/faulty_disk.h"

#include <cstdlib>

#include "core/util/parse.h"

namespace peel {

void FaultyDisk::SetMode(std::string_view mode) {
  const size_t colon = mode.find(':');
  const std::string_view kind = mode.substr(0, colon);
  const int count = colon == mode.npos ? 0 : TryParse<int>(mode.substr(colon + 1)).value_or(0);

  if (mode == "ok" || mode == "slow") {
    trouble = Trouble::None;
  } else if (mode == "fail") {
    trouble = Trouble::FailAll;
  } else if (count > 0 && (kind == "fail" || kind == "kill")) {
    trouble = kind == "fail" ? Trouble::FailOnce : Trouble::Kill;
  } else {
    // Also reached by "fail:0" and "kill:0", as a count must be above 0. The mode set before stays
    // in force.
    throw std::invalid_argument("The modes of disk are ok, slow, fail, fail:N and kill:N");
  }
  stepsLeft = count;
}

void FaultyDisk::BeforeStep(Step step, const std::string& path) {
  // Reads and paths outside the data folder pass without being counted.
  if (trouble == Trouble::None || step == Step::Read || !path.starts_with(DataPath(""))) return;
  // With "fail:3" the count falls to 2 and 1, which let two steps through, and the third brings it
  // to 0 and fails.
  if (trouble != Trouble::FailAll && --stepsLeft > 0) return;
  // Ends the process at once, with no destructors run and no buffers flushed.
  if (trouble == Trouble::Kill) std::_Exit(KilledStatus);
  if (trouble == Trouble::FailOnce) trouble = Trouble::None;
  throw FileError("Cannot write " + path + ": No space left on device");
}

}  // namespace peel
