#include "engine/render/gpu/gpu_textures.h"

#include <bit>
#include <cstdint>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace peel {
namespace {

/// Averages four pixels, two channels at a time.
Color32 Average(Color32 a, Color32 b, Color32 c, Color32 d) {
  constexpr std::uint32_t EveryOtherChannel = 0x00FF00FF;
  constexpr std::uint32_t Rounding = 0x00020002;
  const auto average = [&](int shift) {
    const auto part = [&](Color32 pixel) {
      return std::bit_cast<std::uint32_t>(pixel) >> shift & EveryOtherChannel;
    };
    return ((part(a) + part(b) + part(c) + part(d) + Rounding) >> 2 & EveryOtherChannel) << shift;
  };
  return std::bit_cast<Color32>(average(0) | average(8));
}

/// Overwrites the start of `pixels` with the next mipmap. A software rasteriser takes several times
/// as long to make it.
void Halve(std::vector<Color32>& pixels, int width, int height) {
  Color32* out = pixels.data();
  for (int y = 0; y + 1 < height; y += 2) {
    const Color32* upper = pixels.data() + static_cast<std::size_t>(y) * width;
    const Color32* lower = upper + width;
    for (int x = 0; x + 1 < width; x += 2) {
      *out++ = Average(upper[x], upper[x + 1], lower[x], lower[x + 1]);
    }
  }
}

void UploadPicture(const Texture& texture) {
  std::vector<Color32> pixels = texture.Decode();
  for (int level = 0; level < texture.Levels(); ++level) {
    const int width = texture.Width() >> level;
    const int height = texture.Height() >> level;
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    if (level + 1 < texture.Levels()) Halve(pixels, width, height);
  }
}

void UploadField(const Texture& texture) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RED,
                  GL_UNSIGNED_BYTE, texture.FieldValues().data());
}

void ClearTarget(const Texture& texture) {
  const std::vector<std::uint32_t> zeros(static_cast<std::size_t>(texture.Width()) *
                                         texture.Height());
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA,
                  GL_UNSIGNED_BYTE, zeros.data());
}

void Allocate(const Texture& texture) {
  const GLenum format = texture.GetKind() == Texture::Kind::Field ? GL_R8 : GL_RGBA8;
  glTexStorage2D(GL_TEXTURE_2D, texture.Levels(), format, texture.Width(), texture.Height());
  // Blending two mipmaps would make every pixel half as dear again on a software rasteriser.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

struct GpuTextures::Copy : Texture::Resident {
  Names names;
  std::uint64_t revision = 0;
  std::shared_ptr<std::vector<Names>> garbage;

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
  for (const Names& names : *garbage) {
    glDeleteFramebuffers(1, &names.framebuffer);
    glDeleteRenderbuffers(1, &names.stencil);
    glDeleteTextures(1, &names.texture);
  }
  garbage->clear();
}

GpuTextures::Copy& GpuTextures::BoundCopyOf(const Texture& texture) {
  auto* copy = static_cast<Copy*>(texture.GpuCopy().get());
  if (copy && copy->garbage == garbage) {
    glBindTexture(GL_TEXTURE_2D, copy->names.texture);
  } else {
    texture.GpuCopy() = std::make_unique<Copy>();
    copy = static_cast<Copy*>(texture.GpuCopy().get());
    copy->garbage = garbage;
    glGenTextures(1, &copy->names.texture);
    glBindTexture(GL_TEXTURE_2D, copy->names.texture);
    Allocate(texture);
    if (texture.GetKind() == Texture::Kind::Picture) UploadPicture(texture);
    if (texture.GetKind() == Texture::Kind::Target) ClearTarget(texture);
  }
  if (copy->revision != texture.Revision()) {
    UploadField(texture);
    copy->revision = texture.Revision();
  }
  return *copy;
}

}  // namespace peel
