#pragma once

#include <memory>
#include <vector>

#include "engine/assets/texture.h"

namespace peel {

/// Whether the GL copy of a texture holds straight alpha, which a program must premultiply. The
/// copy of a GPU that cannot read its blocks is premultiplied as it is unpacked.
bool SamplesStraight(const Texture& texture);

/// Keeps the GL copies of textures in the current context: uploads each when it is first needed
/// and frees it some time after the texture has gone.
class GpuTextures {
 public:
  /// Binds the texture to a texture unit.
  void Bind(const Texture& texture, int unit);
  /// Makes a render target the framebuffer to draw into and read from.
  void BindTarget(const Texture& target);
  /// Frees the copies of textures that no longer exist.
  void CollectGarbage();
  /// Frees the copies of pictures other than `kept`. A picture is unpacked and uploaded again when
  /// it is next drawn; fields and render targets stay, since their content is only here.
  void KeepOnlyPictures(const std::vector<const Texture*>& kept);
  /// What the copies that have not been freed take. A software rasteriser holds them in this
  /// process's memory.
  std::size_t ResidentBytes() const { return residentBytes; }

 private:
  struct Names {
    unsigned texture = 0;
    unsigned framebuffer = 0;
    unsigned stencil = 0;
    std::size_t bytes = 0;
  };
  struct Copy;

  Copy& BoundCopyOf(const Texture& texture);

  /// Shared with the copies, which may outlive the context.
  std::shared_ptr<std::vector<Names>> garbage = std::make_shared<std::vector<Names>>();
  /// The pictures that have had a copy here, some of which may have gone.
  std::vector<std::weak_ptr<const Texture>> pictures;
  std::size_t residentBytes = 0;
  /// The heap holds memory that this context freed, to be given back in the next frame.
  bool hasFreed = false;
  /// This frame deleted textures.
  bool isFreeing = false;
};

}  // namespace peel
