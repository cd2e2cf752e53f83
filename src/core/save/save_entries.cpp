/*
 * Holds keys and values as ready-made pairs of lines in a vector, with a map from each key to its
 * place there. Every change has to keep the two in step. Texts are stored raw, so neither a key
 * nor a value may contain a line break: AddLines would cut it there.
 */
#include "core/save/save_entries.h"

#include <algorithm>

#include "core/save/cipher.h"

namespace peel {
namespace {

/// Cuts the first line off the text. A line ends at LF, CR or CR LF.
std::string_view TakeLine(std::string_view& text) {
  const auto end = std::ranges::find_if(text, [](char c) { return c == '\n' || c == '\r'; });
  const std::string_view line(text.begin(), end);
  text.remove_prefix(line.size());
  // CR LF counts as one break because CR is tested first; LF CR counts as two.
  if (text.starts_with('\r')) text.remove_prefix(1);
  if (text.starts_with('\n')) text.remove_prefix(1);
  return line;
}

}  // namespace

SaveEntries::Entry::Entry(std::string_view key, std::string_view value) : keySize(key.size()) {
  // "ab" and "xyz" become 7 bytes with a `keySize` of 2, so the value starts at 3 and is 7 - 2 - 2
  // = 3 long.
  lines.reserve(key.size() + value.size() + 2);
  lines.append(key).append(1, '\n').append(value).append(1, '\n');
}

std::optional<std::string_view> SaveEntries::Find(std::string_view key) const {
  const auto found = positions.find(key);
  if (found == positions.end()) return std::nullopt;
  return entries[found->second].Value();
}

void SaveEntries::Set(std::string_view key, std::string_view value) {
  if (const auto found = positions.find(key); found != positions.end()) {
    entries[found->second] = Entry(key, value);
    return;
  }
  positions.emplace(key, entries.size());
  entries.emplace_back(key, value);
}

bool SaveEntries::Erase(std::string_view key) {
  const auto found = positions.find(key);
  if (found == positions.end()) return false;

  // The order means nothing, so the last entry fills the gap.
  const size_t position = found->second;
  // This needs the last entry's key, so it comes before the swap. When the last entry is the one
  // to erase, it is swapped with itself.
  positions.find(entries.back().Key())->second = position;
  std::swap(entries[position], entries.back());
  entries.pop_back();
  positions.erase(found);
  return true;
}

void SaveEntries::AddLines(std::string_view text) {
  while (!text.empty()) {
    const std::string_view key = TakeLine(text);
    // "key\n" ends here and is left out, while "key\n\n" has an empty value and is kept.
    if (text.empty()) return;
    // The pairs before a repeated key stay added when this throws.
    if (!positions.emplace(key, entries.size()).second) {
      throw SaveError("The save holds the same key twice");
    }
    entries.emplace_back(key, TakeLine(text));
  }
}

std::string SaveEntries::ToLines(size_t spare) const {
  size_t size = 0;
  for (const Entry& entry : entries) size += entry.Lines().size();

  std::string text;
  text.reserve(size + spare);
  for (const Entry& entry : entries) text.append(entry.Lines());
  return text;
}

}  // namespace peel
