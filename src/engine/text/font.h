#pragma once

#include <optional>

#include "engine/assets/texture.h"
#include "engine/base/ambient.h"
#include "engine/text/glyph_table.h"

namespace peel {

/// The game's one typeface. Each half is read from the baked content when it is first needed.
class Font : public Ambient<Font> {
 public:
  const GlyphTable& Glyphs();
  /// The distance field that the glyphs' texture coordinates refer to.
  const Texture& Field();

 private:
  std::optional<GlyphTable> glyphs;
  TexturePtr field;
};

}  // namespace peel
