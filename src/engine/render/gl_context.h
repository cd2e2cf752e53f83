#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace peel {

class GpuDevice;

/// An SDL window with an OpenGL ES 3 context. There is at most one at a time.
class GlContext {
 public:
  /// Opens a visible, resizable window. Throws, with a line fit for the player, when there is no
  /// display or no GL.
  GlContext(const std::string& title, int width, int height);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  /// The existing context. Without one it makes a headless one, which needs no display and stays
  /// until ReleaseHeadless or the end of the process.
  static GlContext& Require();
  /// Whether there is one, without making one.
  static bool Exists();
  /// Closes the context that Require made, if any, while the GL driver is still there. A test
  /// program calls this before it ends, so that no thread of the driver runs at exit.
  static void ReleaseHeadless();

  SDL_Window* Window() const { return window; }
  GpuDevice& Device() { return *device; }
  /// Shows what Graphics::Draw has drawn.
  void Swap();
  /// Waits until the GPU has done all it was given, for measuring.
  void Finish();

 private:
  GlContext(const std::string& title, int width, int height, bool isHeadless);
  void Open(const std::string& title, int width, int height, bool isHeadless);
  void Close();

  SDL_Window* window = nullptr;
  void* context = nullptr;
  std::unique_ptr<GpuDevice> device;
  bool isHeadless = false;
};

}  // namespace peel
