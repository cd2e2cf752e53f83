#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace peel {

/// The level and its interface, as far as the camera must know them.
class CameraHost : public Component {
 public:
  /// The world heights of what covers the page.
  struct Room {
    float top = 0;
    float bottom = 0;
    bool isHiding = false;  ///< The interface has slid away, or is about to.
  };

  virtual Room InterfaceRoom() const = 0;
  /// The farthest size that the level allows for now, if it sets one.
  virtual std::optional<float> ZoomOutLimit() const = 0;
  virtual void HideInterface(float duration, bool onlyHideBoard) = 0;
};

}  // namespace peel
