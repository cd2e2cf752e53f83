#include "engine/host/window_host.h"

#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/base/screen.h"
#include "engine/engine.h"
#include "engine/host/input_events.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace peel {
namespace {

constexpr int PhoneWidth = 540;
constexpr int PhoneHeight = 960;
constexpr int SmallestSide = 240;
constexpr float DisplayShare = 0.92f;  // Leaves room for the title bar.

// Holds the game to 60 frames a second, whether or not the display's own pace does.
class FramePacer {
 public:
  /// Waits for the next frame's turn, and gives the seconds since the last one.
  double NextFrame() {
    std::this_thread::sleep_until(due);
    const auto now = Timer::now();
    // A frame that ran late is not made up for with a burst of short ones.
    due = std::max(due + Period, now);
    return std::chrono::duration<double>(now - std::exchange(last, now)).count();
  }

 private:
  using Timer = std::chrono::steady_clock;
  static constexpr std::chrono::nanoseconds Period{1'000'000'000 / 60};

  Timer::time_point last = Timer::now();
  Timer::time_point due = last;
};

}  // namespace

WindowHost::WindowHost(const std::string& title) : context(title, PhoneWidth, PhoneHeight) {
  // Each real finger must arrive once, not a second time as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetWindowMinimumSize(context.Window(), SmallestSide, SmallestSide);
  FitToDisplay();
}

void WindowHost::FitToDisplay() {
  SDL_Window* window = context.Window();
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return;
  const int height = FloorToInt(static_cast<float>(usable.h) * DisplayShare);
  if (height >= PhoneHeight) return;
  SDL_SetWindowSize(window, height * PhoneWidth / PhoneHeight, height);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

int WindowHost::Width() const {
  int width = 0;
  SDL_GL_GetDrawableSize(context.Window(), &width, nullptr);
  return width;
}

int WindowHost::Height() const {
  int height = 0;
  SDL_GL_GetDrawableSize(context.Window(), nullptr, &height);
  return height;
}

void WindowHost::Run(Engine& engine, const std::function<void()>& afterFirstFrame) {
  FramePacer pacer;
  bool isFirstFrame = true;
  while (!isClosing) {
    SDL_Event event;
    if (engine.IsPaused()) {
      if (SDL_WaitEvent(&event)) Handle(event, engine);
      pacer = {};
      continue;
    }
    const double seconds = pacer.NextFrame();
    while (SDL_PollEvent(&event)) Handle(event, engine);
    if (engine.IsPaused()) continue;

    engine.RunFrame(seconds);
    Graphics::Get().Draw();
    context.Swap();
    // What the start-up time is measured by.
    if (!std::exchange(isFirstFrame, false)) continue;
    LogInfo("First frame shown");
    if (afterFirstFrame) afterFirstFrame();
  }
}

void WindowHost::Handle(const SDL_Event& event, Engine& engine) {
  // SDL also turns Ctrl+C and a termination signal into this.
  if (event.type == SDL_QUIT) {
    isClosing = true;
    return engine.SetPaused(true);
  }
  if (isClosing) return;
  if (event.type != SDL_WINDOWEVENT) {
    if (!engine.IsPaused()) QueueInputEvent(event, *context.Window());
    return;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::Get().Resize(Width(), Height());
    case SDL_WINDOWEVENT_MINIMIZED:
      Input::Get().QueueCancel();
      return engine.SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return engine.SetPaused(false);
  }
}

void WindowHost::SetClipboard(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) LogWarning("Cannot copy: {}", SDL_GetError());
}

void WindowHost::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace peel
