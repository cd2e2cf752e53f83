/*
 * Parses the offer's settings and does its calendar sums without touching stored state: the caller
 * passes in the text and the time.
 */
#include "store/daily_offer/daily_offer_rules.h"

#include <algorithm>
#include <charconv>

namespace peel::daily_offer {
namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool ParseWhole(std::string_view text, int& value) {
  text = Trim(text);
  const char* end = text.data() + text.size();
  // The parse must reach the end of the text, so "12abc" is refused, and so is a blank.
  return !text.empty() && std::from_chars(text.data(), end, value).ptr == end;
}

}  // namespace

std::vector<int> ParseRotation(std::string_view text) {
  std::vector<int> rotation;
  while (true) {
    const size_t comma = text.find(',');
    int value = 0;
    // One bad entry drops the whole list: "0,1," ends in an empty entry and gives 0, 1, 2.
    if (!ParseWhole(text.substr(0, comma), value)) return {0, 1, 2};
    // An offer before the first is the first.
    rotation.push_back(std::max(value, 0));
    if (comma == std::string_view::npos) return rotation;
    text.remove_prefix(comma + 1);
  }
}

int RotationIndex(const std::vector<int>& rotation, DateTime now) {
  // With three offers the 5th gives 4 % 3 = 1. The rotation must not be empty, which ParseRotation
  // ensures.
  return rotation[static_cast<size_t>(now.Day() - 1) % rotation.size()];
}

int ParseIndex(std::string_view text) {
  int value = 0;
  return ParseWhole(text, value) ? std::max(value, 0) : 0;
}

// Exactly at midnight this gives the following one, so a refresh done then is not due again at
// once.
DateTime NextMidnight(DateTime now) { return now.Date().AddDays(1); }

bool IsRefreshDue(bool hasNextTimestamp, DateTime next, DateTime now) {
  return !hasNextTimestamp || now >= next;
}

}  // namespace peel::daily_offer
