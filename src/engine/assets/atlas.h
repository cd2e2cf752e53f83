#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"

namespace peel {

class Atlas;
using AtlasPtr = std::shared_ptr<const Atlas>;

/// Sprites that share a few large textures, read from the bytes that AtlasBuilder writes.
/// Holding one of its sprites keeps the whole atlas.
class Atlas : public std::enable_shared_from_this<Atlas> {
 public:
  static constexpr std::string_view Extension = ".atlas";

  /// Reads the index only; a page is unpacked when it is first drawn. Throws on damaged bytes.
  static AtlasPtr Parse(std::string bytes);

  /// The sprite of that name, or null.
  SpritePtr Find(std::string_view name) const;
  /// The sprite of that name. Throws when there is none.
  SpritePtr Get(std::string_view name) const;

  /// Every sprite, sorted by name.
  std::span<const Sprite> Sprites() const { return sprites; }
  std::span<const TexturePtr> Pages() const { return pages; }

 private:
  Atlas() = default;

  std::vector<TexturePtr> pages;
  std::vector<Sprite> sprites;
};

}  // namespace peel
