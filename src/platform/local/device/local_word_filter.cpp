#include "platform/local/device/local_word_filter.h"

#include <algorithm>
#include <array>

namespace peel {
namespace {

/// Refused wherever they stand.
constexpr std::array Roots = {"fuck",    "bitch",  "asshole", "bastard",
                              "bollock", "wanker", "whore",   "bullshit"};

/// Refused only as whole words, since harmless names contain them.
constexpr std::array Words = {"arse", "ass",  "cock",  "crap", "cunt", "dick", "nazi",
                              "piss", "porn", "prick", "shit", "slut", "twat", "wank"};

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

/// The letter that a character stands for, or a blank.
char AsLetter(char c, bool readDisguises) {
  constexpr std::string_view Disguises = "013457@$!";
  constexpr std::string_view Letters = "oieastasi";
  if (IsLower(c)) return c;
  if (IsUpper(c)) return static_cast<char>(c - 'A' + 'a');
  const size_t index = readDisguises ? Disguises.find(c) : Disguises.npos;
  return index == Disguises.npos ? ' ' : Letters[index];
}

/// Lower-case words between blanks. A capital after a small letter begins a word.
std::string Spell(std::string_view text, bool readDisguises) {
  std::string words = " ";
  for (size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsUpper(text[i]) && IsLower(text[i - 1])) words += ' ';
    words += AsLetter(text[i], readDisguises);
  }
  return words + ' ';
}

}  // namespace

std::vector<std::string> LocalWordFilter::FindProfanities(std::string_view text) const {
  // A name such as "Player4551" has a number, not a disguise, at its end.
  const std::string_view named = text.substr(0, text.find_last_not_of("0123456789") + 1);
  const std::string words = Spell(text, false) + Spell(named, true);
  std::string letters = Spell(text, true);
  std::erase(letters, ' ');

  std::vector<std::string> found;
  for (const char* root : Roots) {
    if (letters.find(root) != letters.npos) found.emplace_back(root);
  }
  for (const char* word : Words) {
    if (words.find(' ' + std::string(word) + ' ') != words.npos) found.emplace_back(word);
  }
  return found;
}

}  // namespace peel
