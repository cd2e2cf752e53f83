/*
 * Moves the content by shifting its anchored position. Drag, wheel and ScrollTo propose a shift,
 * ask Correction how far it would overrun an end, and combine the two before MoveBy. Each
 * LateUpdate measures the velocity while a finger drags and otherwise lets Coast spend it, then
 * raises `onValueChanged` if the content's or the view's rectangle differs from the last one seen.
 * Layout is flushed before the bounds are read there and in the programmatic setters, because the
 * ends depend on the content's size.
 */
#include "engine/ui/controls/scroll_view.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace peel {
namespace {

constexpr float SpringSeconds = 0.1f;   // About how long an overstretched content takes to return.
constexpr float Stiffness = 0.55f;      // Of the pull beyond an end.
constexpr float RestSpeed = 1;          // Units a second.
constexpr float RestDistance = 0.01f;   // Units.
constexpr float VelocityTracking = 10;  // How quickly the velocity follows the finger, a second.
constexpr float WheelStep = 200;        // Units a notch.

/// How far the content really goes when pulled `excess` beyond its end: never a whole view.
float Stretch(float excess, float viewLength) {
  if (viewLength <= 0) return 0;
  // A pull of 100 in a view of 550 gives (1 - 1 / 1.1) * 550 = 50. The further the pull, the less
  // each unit adds.
  return std::copysign((1 - 1 / (std::abs(excess) * Stiffness / viewLength + 1)) * viewLength,
                       excess);
}

/// One step of a critically damped spring `offset` from its rest; returns the move.
float SpringStep(float offset, float& speed, float seconds) {
  constexpr float Omega = 2 / SpringSeconds;
  const float decay = std::exp(-Omega * seconds);
  // This is the exact solution for the whole step, so a long frame does not make it unstable. From
  // an offset of 10 at no speed, 0.05 seconds give a drift of 10, a decay of about 0.37 and a next
  // offset of about 7.4.
  const float drift = (speed + Omega * offset) * seconds;
  const float next = (offset + drift) * decay;
  speed = (speed - Omega * drift) * decay;
  // A step that would cross the rest, or end within RestDistance of it, lands exactly there with
  // no speed left, so the spring does finish.
  if (next * offset > 0 && std::abs(next) > RestDistance) return next - offset;
  speed = 0;
  return -offset;
}

/// The smallest move that puts `item` inside `view`, or `view` inside an item that is longer.
float MoveToShow(const Rect& item, const Rect& view, Axis axis) {
  const float toStart = view.min[axis] - item.min[axis];
  const float toEnd = view.max[axis] - item.max[axis];
  // For an item from 150 to 250 in a view from 0 to 200 the bounds are -150 and -50, so it moves
  // by -50. A longer item that already covers the view has bounds of opposite signs and stays.
  return Clamp(0.0f, std::min(toStart, toEnd), std::max(toStart, toEnd));
}

}  // namespace

ScrollView::ScrollView(Ref<Node> content, Axis axis) : content(content) { scrolls[axis] = true; }

Rect ScrollView::ContentBounds() const {
  // Content shorter than the view counts as exactly the view's size, which leaves it a single
  // resting place, set by its pivot.
  const Vec2 size = Max(content->Size() * content->Scale(), Viewport().Size());
  return Rect::FromCorner(content->LocalPosition() - size * content->Pivot(), size);
}

Vec2 ScrollView::Correction(Vec2 shift) const {
  Vec2 correction(0);
  if (movement == ScrollMovement::Unrestricted) return correction;
  const Rect bounds = ContentBounds();
  for (const Axis axis : {Horizontal, Vertical}) {
    const float move =
        MoveToShow({bounds.min + shift, bounds.max + shift}, Viewport().LocalRect(), axis);
    // Smaller errors count as in place, or rounding would keep waking the spring in Coast.
    if (scrolls[axis] && std::abs(move) > RestDistance) correction[axis] = move;
  }
  return correction;
}

void ScrollView::MoveBy(Vec2 shift) {
  shift *= Vec2(scrolls[Horizontal], scrolls[Vertical]);
  content->SetAnchoredPosition(content->AnchoredPosition() + shift);
}

Vec2 ScrollView::NormalizedPosition() const {
  const Rect bounds = ContentBounds();
  const Rect view = Viewport().LocalRect();
  Vec2 position(0, 1);  // Content that fits shows its left and its top.
  for (const Axis axis : {Horizontal, Vertical}) {
    const float hidden = bounds.Size()[axis] - view.Size()[axis];
    // With 500 of content in a view of 200, 300 are hidden; a content that starts 150 before the
    // view is at 0.5.
    if (hidden > RestDistance) position[axis] = (view.min[axis] - bounds.min[axis]) / hidden;
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float value) {
  // A NaN or an infinity would end up in the content's position.
  if (!std::isfinite(value)) return;
  Layouts::Get().Flush();
  const Rect bounds = ContentBounds();
  const Rect view = Viewport().LocalRect();
  Vec2 shift(0);
  // NormalizedPosition solved for the shift. No Correction follows, so a value outside 0 to 1 goes
  // past the ends.
  shift[axis] = view.min[axis] - value * (bounds.Size() - view.Size())[axis] - bounds.min[axis];
  MoveBy(shift);
  velocity[axis] = 0;
}

void ScrollView::ScrollTo(const Node& item) {
  Layouts::Get().Flush();
  const Rect bounds = Viewport().WorldTransform().Inverse().Apply(item.WorldRect());
  const Rect view = Viewport().LocalRect();
  const Vec2 shift(MoveToShow(bounds, view, Horizontal), MoveToShow(bounds, view, Vertical));
  // Without the correction, an item near an end could pull the content beyond it.
  MoveBy(shift + Correction(shift));
  StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vec2 travel = event.position - event.pressPosition;
  // The longer part of the travel decides, and a tie counts as vertical.
  return scrolls[std::abs(travel.x) > std::abs(travel.y) ? Horizontal : Vertical];
}

void ScrollView::OnDragPossible(const PointerEvent&) { StopMovement(); }

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  // The first finger keeps the drag; the handlers below ignore events of others.
  if (!IsActiveAndEnabled() || IsDragging()) return;
  dragFinger = event.finger;
  dragStartPointer = ScreenToLocal(Viewport(), event.position);
  dragStartContent = lastPosition = content->AnchoredPosition();
  onBeginDrag.Raise(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (dragFinger != event.finger) return;
  // Measured from the start of the drag and not from the last event, so the stretch does not build
  // up and the content meets the finger again when it comes back.
  const Vec2 wanted =
      dragStartContent + ScreenToLocal(Viewport(), event.position) - dragStartPointer;
  Vec2 shift = wanted - content->AnchoredPosition();
  const Vec2 correction = Correction(shift);
  shift += correction;
  if (movement == ScrollMovement::Elastic) {
    const Vec2 view = Viewport().Size();
    // The correction alone would stop the content at its end; this gives part of the overrun back.
    // In the view of 550, pulling 100 too far gives a correction of -100 and leaves the content 50
    // beyond.
    shift -= Vec2(Stretch(correction.x, view.x), Stretch(correction.y, view.y));
  }
  MoveBy(shift);
  onDrag.Raise(event);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  if (dragFinger != event.finger) return;
  dragFinger.reset();
  onEndDrag.Raise(event);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || IsDragging()) return;
  const float step = event.wheel * WheelStep;
  const Vec2 shift = scrolls[Vertical] ? Vec2(0, -step) : Vec2(step, 0);
  // To a listener, such as one that snaps, a turn of the wheel is a very short drag.
  onBeginDrag.Raise(event);
  StopMovement();
  MoveBy(shift + Correction(shift));
  onDrag.Raise(event);
  onEndDrag.Raise(event);
}

void ScrollView::Halt() {
  dragFinger.reset();
  StopMovement();
}

// A child that was handing its drag on may have been switched off before the finger lifted.
void ScrollView::EndAbandonedDrag() {
  const auto touches = Input::Get().Touches();
  if (dragFinger && std::ranges::find(touches, *dragFinger, &Touch::finger) == touches.end()) {
    OnEndDrag({.finger = *dragFinger});
  }
}

void ScrollView::LateUpdate() {
  if (!content) return;
  EndAbandonedDrag();
  Layouts::Get().Flush();  // The ends depend on the content's size.
  const float seconds = Clock::Get().RealDeltaTime();
  if (seconds > 0 && IsDragging()) {
    const Vec2 speed = (content->AnchoredPosition() - lastPosition) / seconds;
    // Blending keeps a single jerky frame from deciding the fling: at 0.02 seconds the velocity
    // takes on a fifth of the difference.
    velocity = decelerationRate > 0 ? Lerp(velocity, speed, seconds * VelocityTracking) : Vec2(0);
  } else if (seconds > 0) {
    Coast(seconds);
  }
  lastPosition = content->AnchoredPosition();

  const Rect bounds = ContentBounds();
  const Rect view = Viewport().LocalRect();
  if (bounds == lastContentBounds && view == lastViewBounds) return;
  lastContentBounds = bounds;
  lastViewBounds = view;
  onValueChanged.Raise(NormalizedPosition());
}

void ScrollView::Coast(float seconds) {
  const Vec2 correction = Correction(Vec2(0));
  Vec2 shift(0);
  for (const Axis axis : {Horizontal, Vertical}) {
    if (movement == ScrollMovement::Elastic && correction[axis] != 0) {
      // The correction points back to the end, so its negative is the offset from rest.
      shift[axis] = SpringStep(-correction[axis], velocity[axis], seconds);
      continue;
    }
    // The power makes the slowing independent of the frame rate: two half seconds leave the same
    // share as one whole second.
    velocity[axis] *= std::pow(decelerationRate, seconds);
    if (!scrolls[axis] || std::abs(velocity[axis]) < RestSpeed) velocity[axis] = 0;
    shift[axis] = velocity[axis] * seconds;
  }
  if (movement == ScrollMovement::Clamped) {
    const Vec2 stop = Correction(shift);
    shift += stop;
    // An axis that ran into its end loses its velocity, while the other keeps coasting.
    velocity *= Vec2(stop.x == 0, stop.y == 0);
  }
  MoveBy(shift);
}

}  // namespace peel
