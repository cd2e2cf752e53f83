#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/assets/atlas.h"
#include "engine/base/ambient.h"

namespace peel {

/// The baked content by path. What has been loaded is kept, and handed out again, until
/// ReleaseUnused finds that nobody else holds it.
///
/// Paths are relative to the content folder. One that is missing, or that would leave the folder,
/// throws FileError; so does damaged data, naming the file.
class Assets : public Ambient<Assets> {
 public:
  /// Whether there is such a file.
  bool Has(std::string_view path) const;
  /// A file's bytes, which are not kept.
  std::string Read(std::string_view path) const;

  /// "ui" is the atlas in the file "ui.atlas".
  AtlasPtr LoadAtlas(std::string_view path);
  /// "ui/button" is the sprite "button" of the atlas "ui". A sprite's name may hold slashes too.
  SpritePtr LoadSprite(std::string_view path);
  /// The same, but null when there is no such atlas or sprite.
  SpritePtr FindSprite(std::string_view path);

  /// Any kind of asset: `parse` turns the file's bytes into a shared pointer to a `T`.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path, auto parse) {
    return Cached<T>(path, [&] { return ParseFile(path, parse); });
  }
  /// An asset from elsewhere, such as a downloaded bundle: `make` is called unless a `T` is already
  /// kept under that key.
  template <class T>
  std::shared_ptr<const T> Cached(std::string_view key, auto make) {
    Shelf& shelf = shelves[typeid(T)];
    auto found = shelf.find(key);
    if (found == shelf.end()) found = shelf.emplace(key, make()).first;
    return std::static_pointer_cast<const T>(found->second);
  }

  /// Frees every asset that only this cache still holds.
  void ReleaseUnused();

 private:
  using Erased = std::shared_ptr<const void>;
  using Shelf = std::map<std::string, Erased, std::less<>>;

  Erased ParseFile(std::string_view path, const std::function<Erased(std::string)>& parse) const;

  std::map<std::type_index, Shelf> shelves;
};

}  // namespace peel
