#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/string_map.h"

namespace peel {

/// The entries of a save in their stored form, and the text of line pairs that holds them.
/// It knows nothing of encryption.
class SaveEntries {
 public:
  /// An entry as the two lines that a save holds, so that saving is one copy per entry.
  class Entry {
   public:
    Entry(std::string_view key, std::string_view value);

    std::string_view Key() const { return Lines().substr(0, keySize); }
    std::string_view Value() const { return Lines().substr(keySize + 1, ValueSize()); }
    std::string_view Lines() const { return lines; }

   private:
    size_t ValueSize() const { return lines.size() - keySize - 2; }

    std::string lines;
    size_t keySize;
  };

  const std::vector<Entry>& All() const { return entries; }

  /// The view lasts until the next change.
  std::optional<std::string_view> Find(std::string_view key) const;
  void Set(std::string_view key, std::string_view value);
  /// True when the key was there.
  bool Erase(std::string_view key);

  /// Adds the line pairs of a text; a last key without a value line is left out.
  /// Throws a SaveError at a key that is already there.
  void AddLines(std::string_view text);

  /// Every entry's lines, in a string with room for `spare` more bytes.
  std::string ToLines(size_t spare) const;

 private:
  std::vector<Entry> entries;
  StringMap<size_t> positions;
};

}  // namespace peel
