#pragma once

#include <map>
#include <string>
#include <string_view>

#include "content/bake/source_files.h"
#include "engine/base/math.h"

namespace peel::content {

/// Writes short ASCII texts as SVG outlines, so that pictures never depend on installed fonts.
class Lettering {
 public:
  explicit Lettering(const Path& fontFile);

  /// The width of a text whose capitals are `height` tall.
  float Width(std::string_view text, float height) const;

  /// The text around `centre`, with a rim of `rimWidth` behind it when `rim` names a colour.
  std::string Markup(std::string_view text, Vec2 centre, float height, std::string_view fill,
                     std::string_view rim = "", float rimWidth = 0) const;

 private:
  /// In font units, with y running up.
  struct Glyph {
    std::string outline;
    float advance = 0;
  };

  const Glyph& GlyphOf(char character) const;

  std::map<char, Glyph> glyphs;
  float capitalHeight = 1;
};

}  // namespace peel::content
