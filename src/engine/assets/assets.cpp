/*
 * Answers requests for content by path from a cache that keeps one shelf for each asset type, and
 * goes to the disk only when the shelf has no entry. A sprite is never cached by itself: it is
 * looked up inside an atlas, which the cache holds. Every read goes through one path check, and
 * parsing errors gain the file's path on the way out.
 */
#include "engine/assets/assets.h"

#include <fmt/format.h>

#include "engine/base/files.h"

namespace peel {
namespace {

// Names in level files and remote data end up in paths.
bool StaysInside(std::string_view path) {
  // The added slashes make ".." match only as a whole component: "../a" becomes "/../a/" and is
  // refused, while "a..b" passes.
  return !path.starts_with('/') && path.find('\0') == std::string_view::npos &&
         fmt::format("/{}/", path).find("/../") == std::string::npos;
}

std::string AtlasFile(std::string_view path) { return fmt::format("{}{}", path, Atlas::Extension); }

}  // namespace

bool Assets::Has(std::string_view path) const {
  return StaysInside(path) && Files::Get().Has(Files::Get().ContentPath(path));
}

std::string Assets::Read(std::string_view path) const {
  if (!StaysInside(path)) throw FileError(fmt::format("\"{}\" is outside the content", path));
  return Files::Get().Read(Files::Get().ContentPath(path));
}

AtlasPtr Assets::LoadAtlas(std::string_view path) {
  return Cached<Atlas>(path, [&] { return ParseFile(AtlasFile(path), Atlas::Parse); });
}

SpritePtr Assets::LoadSprite(std::string_view path) {
  SpritePtr sprite = FindSprite(path);
  if (!sprite) throw FileError(fmt::format("There is no sprite \"{}\"", path));
  return sprite;
}

SpritePtr Assets::FindSprite(std::string_view path) {
  // The atlas's path ends at one of the slashes. Those already loaded are tried before the disk.
  const Shelf& loaded = shelves[typeid(Atlas)];
  // For "ui/icons/star" each pass tries "ui", then "ui/icons".
  for (const bool mayLoad : {false, true}) {
    for (auto end = path.find('/'); end != std::string_view::npos; end = path.find('/', end + 1)) {
      const std::string_view atlas = path.substr(0, end);
      if (mayLoad ? !Has(AtlasFile(atlas)) : !loaded.contains(atlas)) continue;
      if (SpritePtr sprite = LoadAtlas(atlas)->Find(path.substr(end + 1))) return sprite;
    }
  }
  return nullptr;
}

void Assets::ReleaseUnused() {
  // Freeing one asset may let go of others.
  for (std::size_t freed = 1; freed > 0;) {
    freed = 0;
    for (auto& [type, shelf] : shelves) {
      // A count of one is the shelf's own pointer. A sprite that is still held shares its atlas's
      // count, so that atlas stays.
      freed +=
          std::erase_if(shelf, [](const auto& entry) { return entry.second.use_count() <= 1; });
    }
  }
}

Assets::Erased Assets::ParseFile(std::string_view path,
                                 const std::function<Erased(std::string)>& parse) const {
  std::string bytes = Read(path);
  try {
    return parse(std::move(bytes));
  } catch (const std::exception& error) {
    throw FileError(fmt::format("{}: {}", path, error.what()));
  }
}

}  // namespace peel
