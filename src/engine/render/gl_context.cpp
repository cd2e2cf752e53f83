#include "engine/render/gl_context.h"

#include <stdexcept>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/format.h>

#include "engine/base/screen.h"
#include "engine/render/gpu/gpu_device.h"
#include "engine/render/gpu/texture_memory.h"

namespace peel {
namespace {

GlContext* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

constexpr const char* NoDisplay = "There is no display to open a window on";

/// Asked before SDL is, whose search for a display would add complaints of its own to our one line.
bool CannotHaveDisplay() {
  return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && !SDL_getenv("DISPLAY") &&
         !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR");
}

/// With no display SDL falls back on a driver that shows nothing, unless one was asked for by name.
bool HasFallenBack() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

bool IsSoftwareRasteriser() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && std::string_view(name).starts_with("llvmpipe");
}

}  // namespace

GlContext::GlContext(const std::string& title, int width, int height)
    : GlContext(title, width, height, /*isHeadless=*/false) {}

GlContext::GlContext(const std::string& title, int width, int height, bool isHeadless)
    : isHeadless(isHeadless) {
  if (current) throw std::logic_error("There already is a GL context");
  if (isHeadless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads events here, so SDL must not turn signals into them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (CannotHaveDisplay()) throw std::runtime_error(NoDisplay);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(NoDisplay);
  try {
    Open(title, width, height, isHeadless);
  } catch (...) {
    Close();
    throw;
  }
  current = this;
}

GlContext::~GlContext() {
  Close();
  current = nullptr;
}

GlContext& GlContext::Require() {
  // Never destroyed: at exit the GL driver may already have gone.
  if (!current)
    new GlContext("", Screen::Get().Width(), Screen::Get().Height(), /*isHeadless=*/true);
  SDL_GL_MakeCurrent(current->window, current->context);
  return *current;
}

bool GlContext::Exists() { return current != nullptr; }

void GlContext::ReleaseHeadless() {
  if (current && current->isHeadless) delete current;
}

void GlContext::Swap() { SDL_GL_SwapWindow(window); }

void GlContext::Finish() { glFinish(); }

void GlContext::Open(const std::string& title, int width, int height, bool isHeadless) {
  if (HasFallenBack()) throw std::runtime_error(NoDisplay);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr bits :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(bits, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const Uint32 kind =
      isHeadless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                            height, SDL_WINDOW_OPENGL | kind);
  if (!window) Fail("Cannot open a window with OpenGL ES 3");
  context = SDL_GL_CreateContext(window);
  if (!context) Fail("OpenGL ES 3 is not available");
  // Where this is refused, the host's own pacing holds the frame rate.
  SDL_GL_SetSwapInterval(isHeadless ? 0 : 1);
  if (IsSoftwareRasteriser()) PrepareHeapForTextures();
  device = std::make_unique<GpuDevice>();
}

void GlContext::Close() {
  device.reset();
  if (context) SDL_GL_DeleteContext(context);
  if (window) SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace peel
