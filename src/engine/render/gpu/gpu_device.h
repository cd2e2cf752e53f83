#pragma once

#include <map>
#include <utility>

#include "engine/assets/bitmap.h"
#include "engine/render/gpu/frame.h"
#include "engine/render/gpu/gpu_textures.h"
#include "engine/render/gpu/programs.h"

namespace peel {

/// Draws frames with OpenGL ES 3. It belongs to a GlContext, whose end frees all it has made.
class GpuDevice {
 public:
  GpuDevice();

  /// Draws a frame, with the window as its screen.
  void DrawToWindow(const Frame& frame, int width, int height);
  /// Draws a frame off screen and gives what the screen would show.
  Bitmap DrawToBitmap(const Frame& frame, int width, int height);
  /// Draws only the frame's render targets and gives the content of one.
  Bitmap ReadTarget(const Frame& frame, const Texture& target);
  /// What the textures' copies take; see GpuTextures.
  std::size_t TextureBytes() const { return textures.ResidentBytes(); }
  /// The next frame drawn first frees the copies of the pictures that it does not draw.
  void ReleaseUndrawnPictures() { releasesUndrawn = true; }

 private:
  void DrawTargets(const Frame& frame);
  void DrawScreen(const Frame& frame, int width, int height);
  void DrawPass(const Frame& frame, const Pass& pass);
  void Draw(const DrawCall& call);

  GpuTextures textures;
  /// Choosing a mipmap adds a quarter to the price of a pixel on a software rasteriser.
  unsigned samplerWithoutMipmaps = 0;
  std::map<std::pair<Program, int>, CompiledProgram> programs;
  bool releasesUndrawn = false;
  /// What DrawToBitmap draws into, kept from one picture of the screen to the next.
  TexturePtr screen;
};

}  // namespace peel
