/*
 * Keeps a copy of each drawn texture on the GPU, made when the texture is first bound. The copy
 * hangs on the texture itself; when it is dropped, its GL names go on a list shared with the
 * GpuTextures that made it, and CollectGarbage deletes them at the start of a later draw. Storage
 * is chosen by the texture's kind and by whether the GPU can keep compressed blocks, and the
 * upload has to match that choice. Pictures go up in bands, so that little is held unpacked at a
 * time.
 */
#include "engine/render/gpu/gpu_textures.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/assets/block_compression.h"
#include "engine/render/gpu/texture_memory.h"

namespace peel {
namespace {

/// Overwrites the start of `pixels` with the next mipmap. A software rasteriser takes several times
/// as long to make it.
void Halve(std::vector<Color32>& pixels, int width, int height) {
  // The four channels of two neighbours are summed side by side, in 16-bit lanes.
  constexpr std::uint64_t Lanes = 0x00FF00FF00FF00FF;
  // Adds 2 to each lane's sum before it is divided by 4, which rounds to nearest: 10, 11, 11 and
  // 11 give (43 + 2) / 4 = 11.
  constexpr std::uint32_t Rounding = 0x00020002;
  const auto pairAt = [](const Color32* left) {
    std::uint64_t pair = 0;
    std::memcpy(&pair, left, sizeof pair);
    return pair;
  };
  // Four bytes sum to at most 1020, which fits a lane. Adding the upper half of the word to the
  // lower joins the two columns, and the mask drops the bits that the shift moved in from the lane
  // above.
  const auto average = [](std::uint64_t upper, std::uint64_t lower) {
    const std::uint64_t columns = (upper & Lanes) + (lower & Lanes);
    return static_cast<std::uint32_t>((columns + (columns >> 32) + Rounding) >> 2 & Lanes);
  };
  // Writing never overtakes reading, as four pixels are read for each one written. An odd last row
  // or column is left out, which agrees with sizes halved by shifting: 5 becomes 2.
  Color32* out = pixels.data();
  for (int y = 0; y + 1 < height; y += 2) {
    const Color32* row = pixels.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x + 1 < width; x += 2) {
      const std::uint64_t upper = pairAt(row + x);
      const std::uint64_t lower = pairAt(row + width + x);
      *out++ = std::bit_cast<Color32>(average(upper, lower) | average(upper >> 8, lower >> 8) << 8);
    }
  }
}

void UploadPicture(const Texture& texture) {
  // A whole number of rows at every mipmap level, and small enough to stay in the cache.
  constexpr int BandRows = 32;
  const Texture::Reader read = texture.OpenReader();
  std::vector<Color32> band(static_cast<std::size_t>(texture.Width()) * BandRows);
  // The reader is told no position and goes on from where it stopped, so each band is read once
  // and taken through all levels before the next. The band from row 64 lands at level 2 on row 16,
  // with 8 rows.
  for (int top = 0; top < texture.Height(); top += BandRows) {
    const int rows = std::min(BandRows, texture.Height() - top);
    read(std::span(band).first(static_cast<std::size_t>(texture.Width()) * rows));
    for (int level = 0; level < texture.Levels(); ++level) {
      const int width = texture.Width() >> level;
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, top >> level, width, rows >> level, GL_RGBA,
                      GL_UNSIGNED_BYTE, band.data());
      Halve(band, width, rows >> level);
    }
  }
}

/// Whether the GPU keeps the blocks of `block_compression.h` as they are.
bool ReadsBlocks() {
  // Asked once for the whole process, so the first call needs a current context, and its answer
  // holds for later contexts too.
  static const bool reads = [] {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions &&
           std::string_view(extensions).find("_texture_compression_s3tc") != std::string_view::npos;
  }();
  return reads;
}
constexpr GLenum OpaqueBlocks = 0x83F0;    // COMPRESSED_RGB_S3TC_DXT1
constexpr GLenum StraightBlocks = 0x83F3;  // COMPRESSED_RGBA_S3TC_DXT5

bool IsKeptCompressed(const Texture& texture) { return texture.IsCompressed() && ReadsBlocks(); }

void UploadBlocks(const Texture& texture) {
  using namespace block_compression;
  // As many rows of pixels as a band of RGBA holds.
  constexpr int BandBlocks = 8;
  const Texture::BlockReader read = texture.OpenBlockReader();
  const GLenum format = texture.IsStraight() ? StraightBlocks : OpaqueBlocks;
  const std::size_t blockBytes = BytesOf(texture.IsStraight() ? Format::Straight : Format::Opaque);
  std::vector<std::uint8_t> band;
  for (int level = 0; level < texture.Levels(); ++level) {
    const int width = texture.Width() >> level;
    const int height = texture.Height() >> level;
    const std::size_t rowBytes = BlocksAcross(width) * blockBytes;
    // A level 30 pixels high takes 8 rows of blocks, enough for 32, so the height passed is cut to
    // 30; GL accepts part of a block only at the edge of a level.
    for (int top = 0; top < BlocksAcross(height); top += BandBlocks) {
      const int rows = std::min(BandBlocks, BlocksAcross(height) - top);
      band.resize(rowBytes * rows);
      read(band);
      glCompressedTexSubImage2D(GL_TEXTURE_2D, level, 0, top * BlockSide, width,
                                std::min(rows * BlockSide, height - top * BlockSide), format,
                                static_cast<GLsizei>(band.size()), band.data());
    }
  }
}

void UploadField(const Texture& texture) {
  // A field has one byte per pixel and no padding between rows; under GL's default alignment of 4,
  // a row of 30 would be read as 32.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RED,
                  GL_UNSIGNED_BYTE, texture.FieldValues().data());
}

// Fresh storage has undefined content, and a target may be sampled or drawn over before a pass
// clears it.
void ClearTarget(const Texture& texture) {
  const std::vector<std::uint32_t> zeros(static_cast<std::size_t>(texture.Width()) *
                                         texture.Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, zeros.data());
}

void Allocate(const Texture& texture) {
  const GLenum format = texture.GetKind() == Texture::Kind::Field ? GL_R8
                        : !IsKeptCompressed(texture)              ? GL_RGBA8
                        : texture.IsStraight()                    ? StraightBlocks
                                                                  : OpaqueBlocks;
  glTexStorage2D(GL_TEXTURE_2D, texture.Levels(), format, texture.Width(), texture.Height());
  // Blending two mipmaps would make every pixel half as dear again on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.Levels() > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

// Tells GpuDevice::Draw which units hold colours that are not premultiplied: a straight texture
// counts only where its blocks are kept as they are.
bool SamplesStraight(const Texture& texture) {
  return texture.IsStraight() && IsKeptCompressed(texture);
}

struct GpuTextures::Copy : Texture::Resident {
  Names names;
  std::uint64_t revision = 0;
  std::shared_ptr<std::vector<Names>> garbage;

  // Makes no GL call, so a texture may die while no context is current. Sharing the list keeps it
  // alive even if its GpuTextures goes first.
  ~Copy() override { garbage->push_back(names); }
};

void GpuTextures::Bind(const Texture& texture, int unit) {
  glActiveTexture(GL_TEXTURE0 + unit);
  BoundCopyOf(texture);
}

void GpuTextures::BindTarget(const Texture& target) {
  Names& names = BoundCopyOf(target).names;
  glBindTexture(GL_TEXTURE_2D, 0);
  if (names.framebuffer != 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
    return;
  }
  glGenRenderbuffers(1, &names.stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, names.stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, target.Width(), target.Height());
  glGenFramebuffers(1, &names.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, names.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, names.texture, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, names.stencil);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The GPU cannot draw into a render target of this size");
  }
}

void GpuTextures::CollectGarbage() {
  // What an upload unpacked through has gone with the frame that uploaded.
  if (std::exchange(hasFreed, false)) ReturnFreedMemory();
  isFreeing = !garbage->empty();
  if (!isFreeing) return;
  std::erase_if(pictures, [](const auto& picture) { return picture.expired(); });
  // GL ignores the name 0, which stands for the framebuffer and stencil of a copy that was never
  // drawn into.
  for (const Names& names : *garbage) {
    glDeleteFramebuffers(1, &names.framebuffer);
    glDeleteRenderbuffers(1, &names.stencil);
    glDeleteTextures(1, &names.texture);
    residentBytes -= names.bytes;
  }
  garbage->clear();
  hasFreed = true;
}

// Dropping a copy only queues its names, so CollectGarbage has to follow. A kept picture that has
// no copy yet joins the list when it is first bound.
void GpuTextures::KeepOnlyPictures(const std::vector<const Texture*>& kept) {
  for (const std::weak_ptr<const Texture>& picture : pictures) {
    const std::shared_ptr<const Texture> texture = picture.lock();
    if (texture && std::ranges::find(kept, texture.get()) == kept.end()) {
      texture->GpuCopy().reset();
    }
  }
  pictures.clear();
  for (const Texture* texture : kept) {
    if (texture->GpuCopy() && texture->GetKind() == Texture::Kind::Picture) {
      pictures.push_back(texture->weak_from_this());
    }
  }
}

GpuTextures::Copy& GpuTextures::BoundCopyOf(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.GpuCopy().get());
  // The list's address tells whose copy this is. A copy made by another GpuTextures still holds
  // that one's list, so the address cannot have been used again, and a new copy replaces it.
  if (copy && copy->garbage == garbage) {
    glBindTexture(GL_TEXTURE_2D, copy->names.texture);
  } else {
    texture.GpuCopy() = std::make_unique<Copy>();
    copy = static_cast<Copy*>(texture.GpuCopy().get());
    copy->garbage = garbage;
    // The driver lets go of a deleted texture's memory once no draw holds it, which is during this
    // frame's draws; the heap gives it back before a picture that replaces it is unpacked.
    if (isFreeing && texture.GetKind() == Texture::Kind::Picture) ReturnFreedMemory();
    glGenTextures(1, &copy->names.texture);
    glBindTexture(GL_TEXTURE_2D, copy->names.texture);
    Allocate(texture);
    copy->names.bytes = IsKeptCompressed(texture) ? texture.Bytes() : texture.UnpackedBytes();
    residentBytes += copy->names.bytes;
    if (texture.GetKind() == Texture::Kind::Picture) {
      if (IsKeptCompressed(texture)) {
        UploadBlocks(texture);
      } else {
        UploadPicture(texture);
      }
      hasFreed = true;
      pictures.push_back(texture.weak_from_this());
    }
    if (texture.GetKind() == Texture::Kind::Target) ClearTarget(texture);
  }
  // A new copy has revision 0, so a field with another revision is uploaded at once, and then
  // again whenever its revision has changed.
  if (copy->revision != texture.Revision()) {
    UploadField(texture);
    copy->revision = texture.Revision();
  }
  return *copy;
}

}  // namespace peel
