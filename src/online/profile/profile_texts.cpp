/*
 * Converts between the game's values and the texts a profile stores: two picture ids in one field,
 * and the update time. Ids are written as pairs closed by semicolons and read back by searching
 * for the name. Times are written in UTC and read into local time.
 */
#include "online/profile/profile_texts.h"

#include <algorithm>
#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/clock.h"

namespace peel {
namespace {

std::string IdFromUrl(std::string_view url, std::string_view word) {
  const size_t found = url.find(word);
  if (found == url.npos) return "";
  // For "frame" in "avatar=a1;frame=f2;" the cut at the next semicolon leaves
  // "avatar=a1;frame=f2", and dropping all up to the last semicolon leaves "frame=f2". With no
  // semicolon before it, npos + 1 is 0 and nothing is dropped.
  std::string_view part = url.substr(0, url.find(';', found));
  part.remove_prefix(part.rfind(';') + 1);
  const size_t equals = part.find('=');
  if (equals == part.npos) return "";
  part.remove_prefix(equals + 1);
  return std::string(part.substr(0, part.find('=')));
}

std::optional<DateTime> ParseTime(std::string_view text, const char* format) {
  std::istringstream stream{std::string(text)};
  // The classic locale keeps month and weekday names English whatever the device's language.
  stream.imbue(std::locale::classic());
  std::tm time{};
  stream >> std::get_time(&time, format);
  // Reading a text that stops short does not fail, but leaves the day unset.
  if (stream.fail() || time.tm_mday == 0) return std::nullopt;
  return DateTime::FromDate(time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour,
                            time.tm_min, time.tm_sec);
}

}  // namespace

std::string ComposeAvaFrameUrl(std::string_view avatarId, std::string_view frameId) {
  std::string url;
  if (!avatarId.empty()) url += fmt::format("avatar={};", avatarId);
  if (!frameId.empty()) url += fmt::format("frame={};", frameId);
  return url;
}

std::string ToProfileTime(DateTime utc) {
  std::string text = utc.ToString();
  std::ranges::replace(text, ' ', 'T');
  return text + 'Z';
}

std::string AvatarIdFromAvaFrameUrl(std::string_view url) { return IdFromUrl(url, "avatar"); }

std::string FrameIdFromAvaFrameUrl(std::string_view url) { return IdFromUrl(url, "frame"); }

std::optional<DateTime> ParseProfileTime(std::string_view text) {
  // The pattern ends before the Z, which stays unread. The second form names only a day, so it
  // gives midnight and is not shifted from UTC.
  if (const auto utc = ParseTime(text, "%Y-%m-%dT%H:%M:%S")) return Clock::Get().ToLocal(*utc);
  return ParseTime(text, "%A, %B %d, %Y");
}

}  // namespace peel
