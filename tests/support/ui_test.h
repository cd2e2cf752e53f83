#pragma once

#include <string>

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "support/engine_test.h"

namespace peel {

/// An engine test with an overlay canvas at two units to the pixel, and a finger.
class UiTest : public EngineTest {
 protected:
  static constexpr int ScreenWidth = 621;
  static constexpr int ScreenHeight = 1104;

  UiTest() {
    Screen::Get().Resize(ScreenWidth, ScreenHeight);
    canvas.Fit();
  }

  /// A child of that size with a `T`, `offset` from its parent's middle.
  template <class T, class... Args>
  static T& Box(Node& parent, Vec2 size, Vec2 offset = Vec2(0), Args&&... args) {
    return parent.AddChild("box", {.position = offset, .sizeDelta = size})
        .template Add<T>(std::forward<Args>(args)...);
  }
  static Vec2 MiddleOf(AnyNode node) { return ScreenRectOf(*node).Center(); }

  void Settle() {
    do RunFrames();
    while (Input::Get().HasQueuedEvents());
  }
  void Press(Vec2 point, int64_t finger = 0) {
    Input::Get().QueuePress(point, finger);
    Settle();
  }
  /// Moves the first finger in even steps, one a frame.
  void Slide(Vec2 by, int frames = 1) {
    const Vec2 from = Input::Get().PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
      Input::Get().QueueMove(from + by * (static_cast<float>(frame) / static_cast<float>(frames)));
      Settle();
    }
  }
  void Release(int64_t finger = 0) {
    Input::Get().QueueRelease(finger);
    Settle();
  }
  void Tap(Vec2 point) {
    Input::Get().QueuePress(point);
    Release();
  }
  void Tap(AnyNode node) { Tap(MiddleOf(node)); }

  Canvas& canvas = Canvas::Create(scene, "canvas");
  Node& root = canvas.GetNode();
};

inline testing::AssertionResult IsNear(Vec2 actual, Vec2 expected, float tolerance = 0.05f) {
  if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                     << expected.x << ", " << expected.y << ")";
}

}  // namespace peel
