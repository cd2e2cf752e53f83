#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/math.h"
#include "engine/input/key.h"

namespace peel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. It is still listed in the frame in which it lifts.
struct Touch {
  std::int64_t finger = 0;
  Vec2 position{};
  Vec2 delta{};  ///< The movement since the last frame.
  TouchPhase phase = TouchPhase::Began;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// What the player is doing in this frame. Points are screen pixels, y up from the bottom left.
///
/// The host queues events as they come, and each frame takes as many as it can show: a press and a
/// release that arrive together are seen in two successive frames, so no tap is ever lost.
/// The mouse is one finger while its button is down.
class Input : public Ambient<Input> {
 public:
  static constexpr int MaxTouches = 2;

  /// Where the first finger is; with none down, where it or the mouse last was.
  Vec2 PointerPosition() const { return pointer; }
  /// Whether the first finger came down in this frame.
  bool PointerPressed() const;
  bool PointerHeld() const;
  /// Whether the first finger lifted in this frame.
  bool PointerReleased() const;

  /// The fingers, oldest first.
  std::span<const Touch> Touches() const { return std::span(touches).first(touchCount); }
  int TouchCount() const { return static_cast<int>(touchCount); }
  /// Notches that the wheel turned in this frame; away from the player is positive.
  float Wheel() const { return wheel; }
  bool KeyPressed(Key which) const { return key == which; }
  /// The UTF-8 text typed in this frame.
  const std::string& TypedText() const { return typed; }

  /// When off, a finger that comes down beside another is ignored.
  void SetMultiTouchEnabled(bool enabled) { touchLimit = enabled ? MaxTouches : 1; }

  void QueuePress(Vec2 position, std::int64_t finger = 0);
  /// With no finger down, this moves the pointer alone, as a hovering mouse does.
  void QueueMove(Vec2 position, std::int64_t finger = 0);
  void QueueRelease(std::int64_t finger = 0);
  /// Takes every finger off without a click: the game has lost the screen.
  void QueueCancel();
  void QueueWheel(float notches);
  /// Two fingers around `centre` that spread to `factor` times their distance over a few frames.
  void QueuePinch(Vec2 centre, float distance, float factor);
  void QueueKey(Key which);
  void QueueText(std::string_view text);
  /// Whether queued events are still waiting for a frame.
  bool HasQueuedEvents() const { return queueHead < queue.size(); }

  /// Moves on to the next frame's input.
  void BeginFrame();

 private:
  struct Event {
    enum class Type { Press, Move, Release, Cancel, Wheel, Key, Text, NextFrame };
    Type type;
    std::int64_t finger = 0;
    Vec2 position{};
    float notches = 0;
    Key key{};
    std::string text{};
  };

  void AgeTouches();
  /// These answer false when the event has to wait for the next frame.
  bool Apply(const Event& event);
  bool Press(std::int64_t finger, Vec2 position);
  bool Move(std::int64_t finger, Vec2 position);
  bool Release(std::int64_t finger);
  bool Cancel();
  Touch* Find(std::int64_t finger);
  const Touch* Primary() const;

  /// The events from `queueHead` on wait; those before it were taken. The room is kept, so a
  /// frame's few events need no memory of their own.
  std::vector<Event> queue;
  size_t queueHead = 0;
  std::array<Touch, MaxTouches> touches{};
  size_t touchLimit = MaxTouches;
  std::size_t touchCount = 0;
  /// The finger that landed on an empty screen. A second one does not take over when it lifts.
  std::optional<std::int64_t> primaryFinger;
  Vec2 pointer{};
  float wheel = 0;
  std::optional<Key> key;
  std::string typed;
};

}  // namespace peel
