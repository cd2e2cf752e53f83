#pragma once

#include "engine/base/ambient.h"
#include "engine/base/rect.h"
#include "engine/base/signal.h"

namespace peel {

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The surface that the game draws on, in pixels from its bottom left corner.
class Screen : public Ambient<Screen> {
 public:
  /// What a notch or a system bar takes from each edge.
  struct Insets {
    float left = 0, right = 0, top = 0, bottom = 0;

    bool operator==(const Insets&) const = default;
  };

  /// Which ways up a device that rotates may show the game. A desktop window does not rotate.
  struct Rotations {
    bool portrait = true, landscape = true;

    bool operator==(const Rotations&) const = default;
  };

  Screen(int width, int height) : width(width), height(height) {}

  int Width() const { return width; }
  int Height() const { return height; }
  Vec2 Size() const { return {width, height}; }
  float Aspect() const { return static_cast<float>(width) / static_cast<float>(height); }
  bool IsPortrait() const { return height >= width; }
  ScreenOrientation Orientation() const {
    return IsPortrait() ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
  }
  Rotations AllowedRotations() const { return allowedRotations; }
  void AllowRotations(Rotations rotations) { allowedRotations = rotations; }

  Rect Area() const { return {Vec2(0), Size()}; }
  /// The part of the screen that nothing covers.
  Rect SafeArea() const {
    return {{insets.left, insets.bottom}, Size() - Vec2(insets.right, insets.top)};
  }

  void Resize(int newWidth, int newHeight) {
    if (newWidth < 1 || newHeight < 1 || (newWidth == width && newHeight == height)) return;
    width = newWidth;
    height = newHeight;
    onChanged.Raise();
  }
  void SetInsets(const Insets& newInsets) {
    if (std::exchange(insets, newInsets) != newInsets) onChanged.Raise();
  }

  /// Raised when the size or the safe area has changed.
  Signal<> onChanged;

 private:
  int width;
  int height;
  Insets insets;
  Rotations allowedRotations;
};

}  // namespace peel
