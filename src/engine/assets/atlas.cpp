/*
 * Reads an atlas file into pages and a sorted list of sprites, and finds sprites by binary search.
 * Parsing walks one view through the bytes, each step cutting its record off the front, so records
 * must be taken in exactly the order they were written. Pixels stay compressed: each page's
 * texture gets a function that starts unpacking its frame on demand. Those functions share
 * ownership of the file's bytes, which therefore live as long as the textures may need them.
 */
#include "engine/assets/atlas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <fmt/format.h>
#include <zlib.h>
#include <zstd.h>

#include "engine/assets/atlas_format.h"
#include "engine/base/packed.h"

namespace peel {
namespace {

using namespace atlas_format;

constexpr const char* Damaged = "The atlas is damaged";

[[noreturn]] void FailDamaged() { throw std::runtime_error(Damaged); }

template <class Record>
Record Take(std::string_view& rest) {
  return packed::Take<Record>(rest, Damaged);
}

// Each call of the returned function fills one span and continues where the last call stopped, as
// the stream and the input position are kept between calls. Spans must therefore be asked for in
// the order in which the frame stores them.
template <class Value>
std::function<void(std::span<Value>)> Unpacker(std::string_view frame) {
  const std::shared_ptr<ZSTD_DStream> stream(ZSTD_createDStream(), ZSTD_freeDStream);
  ZSTD_inBuffer input{frame.data(), frame.size(), 0};
  return [stream, input](std::span<Value> pixels) mutable {
    ZSTD_outBuffer output{pixels.data(), pixels.size_bytes(), 0};
    while (output.pos < output.size) {
      const std::size_t before = input.pos + output.pos;
      const std::size_t result = ZSTD_decompressStream(stream.get(), &output, &input);
      // A frame that ends early moves neither position. Without this comparison the loop would
      // never end.
      if (ZSTD_isError(result) || input.pos + output.pos == before) FailDamaged();
    }
  };
}

}  // namespace

std::uint32_t atlas_format::Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

AtlasPtr Atlas::Parse(std::string bytes) {
  // The views taken below point into this string, so it must not move or die while a page's
  // decoder can still run.
  const auto file = std::make_shared<const std::string>(std::move(bytes));
  std::string_view rest = *file;
  const auto header = Take<Header>(rest);
  if (header.magic != Magic && header.magic != FirstMagic && header.magic != SecondMagic) {
    throw std::runtime_error("Not an atlas of this version");
  }
  // Taking the header has already moved `rest` past it, so this covers exactly the bytes that the
  // writer summed.
  if (header.checksum != Checksum(rest)) FailDamaged();
  const std::size_t pageRecordSize = header.magic == FirstMagic    ? FirstPageRecordSize
                                     : header.magic == SecondMagic ? SecondPageRecordSize
                                                                   : sizeof(PageRecord);

  const std::shared_ptr<Atlas> atlas(new Atlas);
  for (std::uint32_t i = 0; i < header.pageCount; ++i) {
    PageRecord page;
    // Older records are prefixes of the present one. The fields they lack keep their defaults,
    // which are four levels and RGBA.
    std::memcpy(&page, packed::TakeBytes(rest, pageRecordSize, Damaged).data(), pageRecordSize);
    if (page.mipmapLevels < 1 || page.mipmapLevels > Texture::MaxLevels) FailDamaged();
    if (page.width < 1 || page.height < 1 || page.width > Bitmap::MaxSide ||
        page.height > Bitmap::MaxSide) {
      FailDamaged();
    }
    const std::string_view frame = packed::TakeBytes(rest, page.packedSize, Damaged);
    const auto levels = static_cast<int>(page.mipmapLevels);
    TexturePtr texture;
    if (page.encoding == PageEncoding::Rgba) {
      texture = Texture::FromDecoder(
          page.width, page.height, [file, frame] { return Unpacker<Color32>(frame); }, levels);
    } else if (page.encoding == PageEncoding::Blocks ||
               page.encoding == PageEncoding::StraightBlocks) {
      texture = Texture::FromBlocks(
          page.width, page.height, [file, frame] { return Unpacker<std::uint8_t>(frame); }, levels,
          page.encoding == PageEncoding::Blocks ? block_compression::Format::Opaque
                                                : block_compression::Format::Straight);
    } else {
      FailDamaged();
    }
    // Of RGBA, only the full-size level is stored.
    const std::uint64_t contentSize =
        texture->IsCompressed()
            ? texture->Bytes()
            : static_cast<std::uint64_t>(page.width) * page.height * sizeof(Color32);
    // Checks the size that the frame declares, without unpacking it. An RGBA page of 256 x 128
    // must declare 131072 bytes.
    if (ZSTD_getFrameContentSize(frame.data(), frame.size()) != contentSize) FailDamaged();
    atlas->pages.push_back(std::move(texture));
  }
  for (std::uint32_t i = 0; i < header.spriteCount; ++i) {
    const auto sprite = Take<SpriteRecord>(rest);
    if (sprite.page >= atlas->pages.size()) FailDamaged();
    const SpriteSettings settings{
        sprite.pixelsPerUnit, {sprite.pivotX, sprite.pivotY}, sprite.border};
    atlas->sprites.emplace_back(std::string(packed::TakeBytes(rest, sprite.nameLength, Damaged)),
                                atlas->pages[sprite.page], sprite.region, settings);
  }
  // Leftover bytes mean that the counts and the content disagree. The order matters because Find's
  // binary search would miss sprites in an unsorted list.
  if (!rest.empty() || !std::ranges::is_sorted(atlas->sprites, {}, &Sprite::Name)) FailDamaged();
  return atlas;
}

SpritePtr Atlas::Find(std::string_view name) const {
  const auto found = std::ranges::lower_bound(sprites, name, std::less<>(), &Sprite::Name);
  if (found == sprites.end() || found->Name() != name) return nullptr;
  // The pointer aims at the sprite but shares the atlas's count, so no sprite is copied and the
  // vector it lies in cannot go away.
  return {shared_from_this(), &*found};
}

SpritePtr Atlas::Get(std::string_view name) const {
  SpritePtr sprite = Find(name);
  if (!sprite) throw std::runtime_error(fmt::format("The atlas has no sprite \"{}\"", name));
  return sprite;
}

}  // namespace peel
