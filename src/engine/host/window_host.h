#pragma once

#include <functional>
#include <string>

#include "engine/render/gl_context.h"

union SDL_Event;

namespace peel {

class Engine;

/// Runs the engine in a desktop window that stands in for a phone: the mouse is one finger,
/// minimising sends the app to the background, and so does closing, just before it quits.
class WindowHost {
 public:
  /// Opens a phone-shaped window. Throws, with a line fit for the player, when there is no display.
  explicit WindowHost(const std::string& title);

  /// The size of the picture, in pixels.
  int Width() const;
  int Height() const;

  /// Runs frames until the window is closed or the process is asked to end. What the first frame
  /// does not need can come up in `afterFirstFrame`, once that frame is on screen.
  void Run(Engine& engine, const std::function<void()>& afterFirstFrame = {});

  static void SetClipboard(const std::string& text);
  static void OpenUrl(const std::string& url);

 private:
  void Handle(const SDL_Event& event, Engine& engine);
  void FitToDisplay();

  GlContext context;
  bool isClosing = false;
};

}  // namespace peel
