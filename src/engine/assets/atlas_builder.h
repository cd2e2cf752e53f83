#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/sprite.h"

namespace peel {

/// Packs pictures into pages and writes the file that Atlas reads.
class AtlasBuilder {
 public:
  /// Pages are trimmed to what they hold. A picture too large to share a page gets its own.
  /// What is drawn together is drawn fastest from a single page. Pictures lie far enough apart for
  /// `mipmapLevels` levels, each half the size of the one before: fewer take less room.
  explicit AtlasBuilder(int pageSide = 4096, int mipmapLevels = Texture::MaxLevels);

  /// Turns one mipmap level of an opaque page into the blocks of `block_compression.h`.
  using PageEncoder = std::function<std::string(const Bitmap&)>;
  /// Every page whose pixels are all opaque, as a picture alone on its page may be, is stored
  /// compressed, with each of its mipmaps made here.
  void CompressOpaquePages(PageEncoder encoder) { pageEncoder = std::move(encoder); }
  /// Every other page is stored compressed too, in straight alpha. Each of its mipmaps is made from
  /// the premultiplied one before it, so that colours are averaged by how much they show. The
  /// encoder is given straight colours, and each transparent pixel takes the colour of the nearest
  /// one that shows, so that filtering toward it darkens nothing.
  void CompressTransparentPages(PageEncoder encoder) { straightEncoder = std::move(encoder); }

  /// Throws when the name is taken or the picture is empty. Equal pictures are stored once.
  void Add(std::string name, Bitmap picture, SpriteSettings settings = {});
  /// The same, for a picture that must be a whole texture or be unpacked without the others.
  void AddAlone(std::string name, Bitmap picture, SpriteSettings settings = {});
  /// What is added from here on goes on pages of its own. Give each screen's pictures a set, so
  /// that a screen unpacks, and holds, only the pages that it draws.
  void StartSet() { ++currentSet; }
  bool Contains(const std::string& name) const { return entries.contains(name); }

  /// The bytes of the file. The same pictures always give the same bytes.
  std::string Build() const;

 private:
  struct Entry {
    std::size_t picture;
    SpriteSettings settings;
  };

  int pageSide;
  int mipmapLevels;
  PageEncoder pageEncoder;
  PageEncoder straightEncoder;
  int currentSet = 0;
  std::vector<Bitmap> pictures;
  std::vector<int> pictureSets;  ///< Of each picture, the set it was first added in.
  std::set<std::size_t> lonePictures;
  std::map<std::string, Entry> entries;
};

}  // namespace peel
