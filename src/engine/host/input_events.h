#pragma once

union SDL_Event;
struct SDL_Window;

namespace peel {

/// Passes a mouse, touch, key or text event of the window on to Input; ignores any other.
void QueueInputEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace peel
