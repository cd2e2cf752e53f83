/*
 * Turns the text of a score file into Scores whose notes are timed in seconds. ParseScores splits
 * the text at its "sound" and "loop" lines and hands the lines between them to a Draft, which
 * gathers settings and voices. Voices stay in steps until Finish, so a "step" line counts for the
 * whole score wherever it stands. The std::invalid_argument that helpers throw is caught in
 * ParseScores, which adds the file and the line.
 */
#include "content/sounds/score.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>

#include <fmt/core.h>

#include "content/bake/content_error.h"
#include "content/sounds/instruments.h"

namespace peel::content {
namespace {

// One instrument's line, with its times still counted in steps.
struct Voice {
  std::vector<Note> notes;
  int steps = 0;
};

// "A4" is 440 Hz; a "#" or a "b" may follow the letter.
double PitchOf(std::string_view name) {
  // A letter's place is its count of semitones above C, and the dots are the black keys. A stands
  // at 9, which PitchOf subtracts. "Bb3" gives 11 - 1 = 10, so 440 * 2^(-1 + 1/12), about 233 Hz.
  constexpr std::string_view Scale = "C.D.EF.G.A.B";
  const bool isWellFormed = name.size() >= 2 && name.size() <= 3 && name[0] >= 'A' &&
                            name[0] <= 'G' && name.back() >= '0' && name.back() <= '8' &&
                            (name.size() == 2 || name[1] == '#' || name[1] == 'b');
  if (!isWellFormed) throw std::invalid_argument(fmt::format("{} is not a note", name));
  const int semitone = static_cast<int>(Scale.find(name[0])) + (name[1] == '#') - (name[1] == 'b');
  return 440 * std::exp2((name.back() - '4') + (semitone - 9) / 12.0);
}

// Both limits are allowed values. A missing or unreadable word fails with the same message as a
// number out of range.
double ReadNumber(std::istream& words, double low, double high) {
  double number = 0;
  if (words >> number && number >= low && number <= high) return number;
  throw std::invalid_argument(fmt::format("expected a number from {} to {}", low, high));
}

// After the gain, each word but "|" takes one step: a chord, "-" to hold the last one, or "." for
// a rest. "C4+E4 - . G4" gives C4 and E4 at step 0 with length 2, and G4 at step 3 with length 1,
// in 4 steps.
Voice ReadVoice(const Instrument& instrument, std::istream& words) {
  const double gain = ReadNumber(words, 0.01, 4);
  Voice voice;
  size_t firstHeld = 0;
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    // A rest moves this past the last note, so a "-" after a rest lengthens nothing.
    if (word != "-") firstHeld = voice.notes.size();
    std::istringstream chord(word == "-" || word == "." ? "" : word);
    for (std::string tone; std::getline(chord, tone, '+');) {
      // Without a ">" this is npos: the first substr takes the whole tone, and npos + 1 wraps to
      // 0, so the second does too and the pitch stays level.
      const size_t slide = tone.find('>');
      voice.notes.push_back({&instrument, static_cast<double>(voice.steps), 0,
                             PitchOf(tone.substr(0, slide)), PitchOf(tone.substr(slide + 1)),
                             gain});
    }
    for (size_t i = firstHeld; i < voice.notes.size(); ++i) ++voice.notes[i].length;
    ++voice.steps;
  }
  // A voice that passes has at least one step, and Finish relies on that when it divides by the
  // count.
  if (voice.notes.empty()) throw std::invalid_argument("the line has no notes");
  return voice;
}

// A score whose lines are still being read.
class Draft {
 public:
  Draft(std::string name, bool isLoop) : score{.name = std::move(name), .isLoop = isLoop} {}

  void Read(const std::string& keyword, std::istream& words, const std::string& line) {
    score.source += line + '\n';
    if (keyword == "step") {
      stepSeconds = ReadNumber(words, 0.005, 2);
    } else if (keyword == "peak") {
      score.peak = ReadNumber(words, 0.05, 1);
    } else if (keyword == "echo") {
      score.echo = ReadNumber(words, 0, 0.6);
    } else {
      // Whatever is not a setting counts as an instrument, so a misspelt setting fails in
      // FindInstrument.
      voices.push_back(ReadVoice(FindInstrument(keyword), words));
    }
  }

  // Moves the score out, so it may be called only once.
  Score Finish() {
    int steps = 0;
    for (const Voice& voice : voices) steps = std::max(steps, voice.steps);
    if (steps == 0) throw std::invalid_argument(score.name + " has no notes");
    for (const Voice& voice : voices) {
      // In a loop, shorter lines repeat until they are as long as the longest. Beside 16 steps, a
      // line of 4 is placed at 0, 4, 8 and 12, while one of 6 is refused. In a sound each line
      // plays once.
      if (score.isLoop && steps % voice.steps != 0) {
        throw std::invalid_argument(fmt::format("in {}, a line of {} steps does not fit into {}",
                                                score.name, voice.steps, steps));
      }
      const int repeats = score.isLoop ? steps / voice.steps : 1;
      for (int repeat = 0; repeat < repeats; ++repeat) Place(voice, repeat * voice.steps);
    }
    score.seconds = steps * stepSeconds;
    return std::move(score);
  }

 private:
  void Place(const Voice& voice, int firstStep) {
    // Works on a copy, since the same voice is placed again for the next repeat with its times
    // still in steps.
    for (Note note : voice.notes) {
      note.start = (firstStep + note.start) * stepSeconds;
      note.length *= stepSeconds;
      score.notes.push_back(note);
    }
  }

  Score score;
  std::vector<Voice> voices;
  double stepSeconds = 0.1;
};

}  // namespace

std::vector<Score> ParseScores(std::string_view text, const std::string& fileName) {
  std::vector<Score> scores;
  std::optional<Draft> draft;
  std::istringstream lines{std::string(text)};
  int lineNumber = 0;
  try {
    for (std::string line; std::getline(lines, line);) {
      ++lineNumber;
      std::istringstream words(line);
      std::string keyword, name;
      // Blank lines and comments never reach the draft, so they are not part of a score's source.
      if (!(words >> keyword) || keyword.starts_with('#')) continue;
      if (keyword == "sound" || keyword == "loop") {
        if (draft) scores.push_back(draft->Finish());
        if (!(words >> name)) throw std::invalid_argument("a name is missing");
        draft.emplace(name, keyword == "loop");
      } else if (draft) {
        draft->Read(keyword, words, line);
      } else {
        throw std::invalid_argument("a score begins with sound NAME or loop NAME");
      }
    }
    // No header follows the last score to close it.
    if (draft) scores.push_back(draft->Finish());
  } catch (const std::invalid_argument& error) {
    throw ContentError("{}:{}: {}", fileName, lineNumber, error.what());
  }
  return scores;
}

}  // namespace peel::content
