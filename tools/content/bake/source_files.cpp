/*
 * Reads and writes whole files for the bake and cuts text into lines, words and numbers.
 * MeaningfulLines turns a file's text into numbered lines, which Split and ParseNumber can cut
 * further. The text helpers keep no state. Trim returns a view into its argument, which must
 * outlive the result, while Split and MeaningfulLines return copies.
 */
#include "content/bake/source_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "content/bake/content_error.h"

namespace peel::content {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError("{}: cannot be read", file.string());
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  const Path partial = file.string() + ".partial";
  std::ofstream out(partial, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // A failed open, write or flush leaves its mark on the stream, so this one check after close
  // covers them all, and a failed write does not replace the old file.
  if (!out) throw ContentError("{}: cannot be written", file.string());
  fs::rename(partial, file);
}

std::vector<Path> FindFiles(const Path& folder, std::string_view extension) {
  std::vector<Path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration has no fixed order; sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

std::vector<SourceLine> MeaningfulLines(std::string_view text) {
  std::vector<SourceLine> lines;
  for (int number = 1; !text.empty(); ++number) {
    const size_t end = std::min(text.find('\n'), text.size());
    // A # without a blank after it survives inside a line, so color=#fa0 keeps its value. A line
    // that starts with # is dropped whole.
    const std::string_view line = Trim(text.substr(0, std::min(end, text.find("# "))));
    if (!line.empty() && line.front() != '#') lines.push_back({number, std::string(line)});
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const size_t end = text.find_first_of(separators, start);
    // At the last piece end may be npos: substr clamps the length, and the next search finds
    // nothing and ends the loop.
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view Blanks = " \t\r\n";
  const size_t start = text.find_first_not_of(Blanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(Blanks) - start + 1);
}

std::optional<float> ParseNumber(std::string_view text) {
  constexpr float Largest = 1e7f;
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  // from_chars also accepts inf and nan; neither passes this comparison.
  return isNumber && std::abs(value) <= Largest ? std::optional(value) : std::nullopt;
}

}  // namespace peel::content
