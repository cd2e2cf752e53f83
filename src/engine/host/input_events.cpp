/*
 * Translates SDL events into calls that queue them in Input, where they wait for a later
 * BeginFrame. Mouse positions are divided by the window's size, while finger positions already
 * come as fractions; both then pass through FromFraction, which flips y and scales to screen
 * pixels.
 */
#include "engine/host/input_events.h"

#include <SDL.h>

#include "engine/base/screen.h"
#include "engine/input/input.h"

namespace peel {
namespace {

// SDL measures from the top left, and in window units, which a dense display makes larger than
// pixels.
Vec2 FromFraction(float x, float y) { return Vec2(x, 1 - y) * Screen::Get().Size(); }

Vec2 FromWindow(SDL_Window& window, int x, int y) {
  int width = 1, height = 1;
  SDL_GetWindowSize(&window, &width, &height);
  // In a 270 by 480 window with a 540 by 960 screen, a mouse at (135, 120) gives (0.5, 0.25) and
  // ends at (270, 720). The lower bound of 1 avoids dividing by zero.
  const Vec2 fraction = Vec2(x, y) / Vec2(std::max(width, 1), std::max(height, 1));
  return FromFraction(fraction.x, fraction.y);
}

// The mouse is finger 0.
int64_t FingerOf(const SDL_TouchFingerEvent& event) { return ~event.fingerId; }

// A touchpad reports fingers too, but they are not on the picture.
bool IsOnScreen(const SDL_TouchFingerEvent& event) {
  return SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT;
}

void QueueKey(SDL_Keycode code) {
  const bool isReturn = code == SDLK_RETURN || code == SDLK_KP_ENTER;
  // A key whose name KeyByName does not know is dropped.
  if (const auto key = isReturn ? Key::Enter : KeyByName(SDL_GetKeyName(code))) {
    Input::Get().QueueKey(*key);
  }
}

}  // namespace

void QueueInputEvent(const SDL_Event& event, SDL_Window& window) {
  Input& input = Input::Get();
  // This only binds the union's member; it is read in the finger cases alone.
  const SDL_TouchFingerEvent& touch = event.tfinger;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.QueuePress(FromWindow(window, event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      return input.QueueMove(FromWindow(window, event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.QueueRelease();
      return;
    case SDL_MOUSEWHEEL:
      return input.QueueWheel(event.wheel.preciseY);
    case SDL_FINGERDOWN:
      if (IsOnScreen(touch)) input.QueuePress(FromFraction(touch.x, touch.y), FingerOf(touch));
      return;
    case SDL_FINGERMOTION:
      if (IsOnScreen(touch)) input.QueueMove(FromFraction(touch.x, touch.y), FingerOf(touch));
      return;
    case SDL_FINGERUP:
      if (IsOnScreen(touch)) input.QueueRelease(FingerOf(touch));
      return;
    case SDL_KEYDOWN:
      return QueueKey(event.key.keysym.sym);
    case SDL_TEXTINPUT:
      return input.QueueText(event.text.text);
  }
}

}  // namespace peel
