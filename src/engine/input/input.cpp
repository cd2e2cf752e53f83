/*
 * Queues input events and lets each frame apply as many as it can show. BeginFrame ages the last
 * frame's touches, then applies events from the head of the queue until one answers false; that
 * one stays at the head for the next frame, so nothing behind it overtakes it. Touches fill the
 * first `touchCount` slots of a fixed array, oldest first, and the pointer queries read slot 0
 * while it holds the primary finger.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <functional>

namespace peel {
namespace {

constexpr int PinchFrames = 8;

}  // namespace

bool Input::PointerPressed() const { return Primary() && Primary()->phase == TouchPhase::Began; }

bool Input::PointerHeld() const { return Primary() && !Primary()->IsOver(); }

bool Input::PointerReleased() const { return Primary() && Primary()->phase == TouchPhase::Ended; }

void Input::QueuePress(Vec2 position, std::int64_t finger) {
  queue.push_back({.type = Event::Type::Press, .finger = finger, .position = position});
}

void Input::QueueMove(Vec2 position, std::int64_t finger) {
  queue.push_back({.type = Event::Type::Move, .finger = finger, .position = position});
}

void Input::QueueRelease(std::int64_t finger) {
  queue.push_back({.type = Event::Type::Release, .finger = finger});
}

void Input::QueueCancel() { queue.push_back({.type = Event::Type::Cancel}); }

void Input::QueueWheel(float notches) {
  queue.push_back({.type = Event::Type::Wheel, .notches = notches});
}

void Input::QueuePinch(Vec2 centre, float distance, float factor) {
  const Vec2 reach(distance / 2, 0);
  QueuePress(centre - reach, 0);
  QueuePress(centre + reach, 1);
  for (int frame = 1; frame <= PinchFrames; ++frame) {
    // With a distance of 100 and a factor of 2, each finger starts 50 from the centre, is 75 away
    // at frame 4 and 100 at frame 8.
    const float spread = 1 + (factor - 1) * static_cast<float>(frame) / PinchFrames;
    queue.push_back({.type = Event::Type::NextFrame});
    QueueMove(centre - reach * spread, 0);
    QueueMove(centre + reach * spread, 1);
  }
  queue.push_back({.type = Event::Type::NextFrame});
  QueueRelease(0);
  QueueRelease(1);
}

void Input::QueueKey(Key which) { queue.push_back({.type = Event::Type::Key, .key = which}); }

void Input::QueueText(std::string_view text) {
  queue.push_back({.type = Event::Type::Text, .text = std::string(text)});
}

void Input::BeginFrame() {
  AgeTouches();
  wheel = 0;
  key.reset();
  typed.clear();
  while (HasQueuedEvents() && Apply(queue[queueHead])) ++queueHead;
  // Apply always refuses this marker, so it has to be stepped over here or it would block the
  // queue for good.
  if (HasQueuedEvents() && queue[queueHead].type == Event::Type::NextFrame) ++queueHead;
  // Erasing waits until at least half the events are taken, so it never shifts more events than it
  // removes.
  if (queueHead * 2 >= queue.size()) {
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(queueHead));
    queueHead = 0;
  }
  if (touchCount > 0) pointer = touches[0].position;
}

void Input::AgeTouches() {
  // This must come before the removal below, which can move another finger into slot 0 and leave
  // the lifted one's id behind as primary.
  if (Primary() && Primary()->IsOver()) primaryFinger.reset();
  const auto down = std::span(touches).first(touchCount);
  touchCount = static_cast<std::size_t>(
      std::remove_if(down.begin(), down.end(), std::mem_fn(&Touch::IsOver)) - down.begin());
  for (Touch& touch : down) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }
}

bool Input::Apply(const Event& event) {
  switch (event.type) {
    case Event::Type::Press:
      return Press(event.finger, event.position);
    case Event::Type::Move:
      return Move(event.finger, event.position);
    case Event::Type::Release:
      return Release(event.finger);
    case Event::Type::Cancel:
      return Cancel();
    case Event::Type::Wheel:
      wheel += event.notches;
      return true;
    // A frame holds one key or some text, never both, so that their order is kept.
    case Event::Type::Key:
      if (key || !typed.empty()) return false;
      key = event.key;
      return true;
    case Event::Type::Text:
      if (key) return false;
      typed += event.text;
      return true;
    case Event::Type::NextFrame:
      return false;
  }
  return true;
}

bool Input::Press(std::int64_t finger, Vec2 position) {
  // A press waits while a lifted touch is still listed, so that its slot and finger id are free
  // again.
  if (std::ranges::any_of(Touches(), &Touch::IsOver)) return false;
  // A repeated press or one beyond the limit is taken and dropped, not left to hold up the queue.
  if (Find(finger) || touchCount >= touchLimit) return true;
  if (touchCount == 0) primaryFinger = finger;
  touches[touchCount++] = {.finger = finger, .position = position};
  return true;
}

bool Input::Move(std::int64_t finger, Vec2 position) {
  Touch* touch = Find(finger);
  if (!touch) {
    if (touchCount == 0) pointer = position;
    return true;
  }
  // The frame of the press keeps the position where the finger landed; movement shows from the
  // next one.
  if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
  if (position == touch->position) return true;
  // Several moves in one frame add up: from x = 0 to 3 and then to 5 gives a delta of 5.
  touch->delta += position - touch->position;
  touch->position = position;
  touch->phase = TouchPhase::Moved;
  return true;
}

bool Input::Release(std::int64_t finger) {
  Touch* touch = Find(finger);
  if (!touch || touch->IsOver()) return true;
  // Ending it now would overwrite Began before any frame had shown the press.
  if (touch->phase == TouchPhase::Began) return false;
  touch->phase = TouchPhase::Ended;
  return true;
}

bool Input::Cancel() {
  if (std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0) return false;
  for (Touch& touch : std::span(touches).first(touchCount)) {
    if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
  }
  return true;
}

Touch* Input::Find(std::int64_t finger) {
  const auto down = std::span(touches).first(touchCount);
  const auto found = std::ranges::find(down, finger, &Touch::finger);
  return found == down.end() ? nullptr : &*found;
}

const Touch* Input::Primary() const {
  // Once the first finger is gone this is null even if a second is still down, so the pointer
  // counts as not held.
  return touchCount > 0 && touches[0].finger == primaryFinger ? &touches[0] : nullptr;
}

}  // namespace peel
