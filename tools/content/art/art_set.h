#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "content/art/svg_text.h"
#include "content/bake/source_files.h"

namespace peel::content {

/// Whether a hyphenated name has `word` as one or more of its whole words.
bool HasWord(std::string_view name, std::string_view word);

/// The installed package of vector pictures. It is large, so it is read only when first asked.
class ArtSet {
 public:
  explicit ArtSet(const Path& contentFolder);

  /// Changes whenever the package, or the font's, does.
  const std::string& Version() const { return version; }

  /// The picture of that name, or null.
  const Drawing* Find(const std::string& name) const;

  /// The picture of that name. Throws a ContentError that suggests similar names.
  const Drawing& At(const std::string& name) const;

  /// The names that have `word` in them, leaving out the skin-tone variants.
  std::vector<std::string> Search(std::string_view word) const;

 private:
  const std::map<std::string, Drawing>& Drawings() const;

  Path file;
  std::string version;
  mutable std::mutex loading;
  mutable std::map<std::string, Drawing> drawings;
};

}  // namespace peel::content
