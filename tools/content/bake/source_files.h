#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace peel::content {

using Path = std::filesystem::path;

/// The whole file. Throws a ContentError when it cannot be read.
std::string ReadFile(const Path& file);

/// Writes the whole file or nothing, making its folder first.
void WriteFile(const Path& file, std::string_view bytes);

/// Every file at or below `folder` with that extension (".svg"), sorted. None without the folder.
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

/// A line of a designer's text file, without its comment and its outer blanks.
struct SourceLine {
  int number = 0;
  std::string text;
};

/// The lines that say something. A comment runs from "# " to the end of the line.
std::vector<SourceLine> MeaningfulLines(std::string_view text);

/// The non-empty pieces between any of the `separators`.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::string_view Trim(std::string_view text);

/// The number that is all of `text`, when it is one of a size that makes sense on a page.
std::optional<float> ParseNumber(std::string_view text);

}  // namespace peel::content
