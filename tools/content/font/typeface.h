#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "content/bake/source_files.h"
#include "engine/text/glyph_table.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace peel::content {

/// A glyph with its distance field, rows from the top. Its place in the texture is not yet known.
struct GlyphPicture {
  Glyph glyph;
  int width = 0;
  int height = 0;
  std::string field;
};

/// A font file, opened for drawing distance fields. Only one thread may use it.
class Typeface {
 public:
  Typeface(const Path& file, int pixelsPerEm);

  bool Has(char32_t code) const;
  GlyphPicture Draw(char32_t code);
  /// The font's kerning between any two of `codes`: that of its positioning table, else that of
  /// its older kerning table.
  std::vector<KerningPair> Kerning(std::span<const char32_t> codes) const;

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  Path file;
  float pixelsPerEm;
  std::unique_ptr<FT_LibraryRec_, Closer> library;
  /// Belongs to the library.
  FT_FaceRec_* face = nullptr;
};

}  // namespace peel::content
