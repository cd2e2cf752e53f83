#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace peel::content {

struct Instrument;

struct Note {
  const Instrument* instrument = nullptr;
  double start = 0;     ///< Seconds.
  double length = 0;    ///< For how long it is held; it rings on after that.
  double pitch = 0;     ///< Hertz at its start,
  double endPitch = 0;  ///< and at its end.
  double gain = 1;
};

/// One sound effect or music loop, written as content/sounds/README.md describes.
struct Score {
  std::string name;
  std::string source;  ///< Its own lines of the file.
  bool isLoop = false;
  double seconds = 0;
  double peak = 0.5;
  double echo = 0;
  std::vector<Note> notes;
};

/// Throws a ContentError, naming the file and the line, for a bad score.
std::vector<Score> ParseScores(std::string_view text, const std::string& fileName);

}  // namespace peel::content
