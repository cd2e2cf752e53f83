#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/assets/block_compression.h"

namespace peel {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// Pixels to draw with. Nothing is decoded or uploaded until a picture is really drawn, so a
/// texture costs little where there is no GPU. Coordinates run from (0, 0) at the top left to (1,
/// 1).
class Texture : public std::enable_shared_from_this<Texture> {
 public:
  enum class Kind {
    Picture,  ///< Premultiplied RGBA with mipmaps; never changes.
    Field,    ///< One byte a pixel, written piece by piece: the glyphs' distance fields.
    Target,   ///< Drawn into by a camera.
  };
  /// Fills the span with a picture's next premultiplied pixels, rows from the top. Taking a large
  /// picture in bands spares a buffer of its size. Throws when the data is damaged.
  using Reader = std::function<void(std::span<Color32>)>;
  /// Gives a reader that stands at the first pixel.
  using Decoder = std::function<Reader()>;
  /// Fills the span with the next bytes of a compressed picture's blocks: every level's
  /// (`block_compression.h`), the full-size one first.
  using BlockReader = std::function<void(std::span<std::uint8_t>)>;
  using BlockDecoder = std::function<BlockReader()>;

  /// What the GPU holds for a texture; it goes when the texture does.
  struct Resident {
    virtual ~Resident() = default;
  };

  /// A picture has mipmaps down to an eighth of its size, or to the `levels`th level, if that is
  /// less: a page whose pictures lie closer together than eight pixels cannot shrink that far.
  static constexpr int MaxLevels = 4;

  static TexturePtr FromBitmap(Bitmap bitmap);
  static TexturePtr FromDecoder(int width, int height, Decoder decoder, int levels = MaxLevels);
  /// A picture of compressed blocks, which take an eighth of the memory if it is opaque and a
  /// quarter if not. A GPU that cannot read them gets the full-size level unpacked (and
  /// premultiplied) and shrunk as any other picture.
  static TexturePtr FromBlocks(
      int width, int height, BlockDecoder decoder, int levels,
      block_compression::Format format = block_compression::Format::Opaque);
  /// A field of zeros.
  static TexturePtr MakeField(int width, int height);
  /// A transparent render target for Camera::SetTarget.
  static TexturePtr MakeTarget(int width, int height);
  /// One opaque white pixel.
  static const TexturePtr& White();
  /// The GPU memory that all living textures take once drawn.
  static std::size_t TotalBytes();

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Kind GetKind() const { return kind; }
  int Width() const { return width; }
  int Height() const { return height; }
  /// How many mipmap levels it has, the full-size one included.
  int Levels() const;
  /// What its copy on the GPU takes, mipmaps included, kept compressed if it is.
  std::size_t Bytes() const;
  /// The same, unpacked.
  std::size_t UnpackedBytes() const;
  bool IsCompressed() const { return static_cast<bool>(blockDecoder); }
  /// Its blocks hold straight alpha, which whoever samples them kept must premultiply.
  bool IsStraight() const {
    return IsCompressed() && blockFormat == block_compression::Format::Straight;
  }

  /// Starts decoding a picture, a compressed one included, into premultiplied pixels.
  Reader OpenReader() const;
  /// Starts reading a compressed picture's blocks.
  BlockReader OpenBlockReader() const;

  /// Overwrites a rectangle of a field with tightly packed rows.
  void Write(int left, int top, int columns, int rows, std::span<const std::uint8_t> values);
  std::span<const std::uint8_t> FieldValues() const { return field; }
  /// Grows with every Write.
  std::uint64_t Revision() const { return revision; }

  /// For the GPU device only.
  std::unique_ptr<Resident>& GpuCopy() const { return resident; }

 private:
  Texture(Kind kind, int width, int height, int mostLevels = MaxLevels);

  Kind kind;
  int width;
  int height;
  int mostLevels = MaxLevels;
  Decoder decoder;
  BlockDecoder blockDecoder;
  block_compression::Format blockFormat = block_compression::Format::Opaque;
  std::vector<std::uint8_t> field;
  std::uint64_t revision = 0;
  mutable std::unique_ptr<Resident> resident;
};

}  // namespace peel
