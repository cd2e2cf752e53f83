/*
 * Moves the scroll content to an item's resting place a step a frame, starting once the view has
 * slowed down, and raises onSnap on arrival. One routine heads for a given index and the other for
 * the nearest item; starting either stops the other. A cancelled snap raises nothing.
 */
#include "menus/linear/scroll_snap.h"

#include "engine/base/clock.h"
#include "engine/ui/controls/scroll_view.h"

namespace peel {
namespace {

/// Units a second.
constexpr float ScrollThreshold = 200;
/// Units a frame, gained each second.
constexpr float NearestAcceleration = 500;

}  // namespace

void ScrollSnap::OnWake() {
  scrollRect = GetNode().Get<ScrollView>();
  offset = ContentY();
}

bool ScrollSnap::IsScrolling() const { return Length(scrollRect->Velocity()) > ScrollThreshold; }

float ScrollSnap::ContentY() const { return scrollRect->Content().AnchoredPosition().y; }

void ScrollSnap::SetContentY(float y) {
  Node& content = scrollRect->Content();
  content.SetAnchoredPosition({content.AnchoredPosition().x, y});
}

// Later items lie at lower y. With offset 0 and spacing 250, item 3 rests at -750, so a content y
// of -700 is short of it and answers -1.
int ScrollSnap::GetNormalizedScrollYRelativeToItemOfIndex(int index) const {
  const float target = GetPositionOfIndex(index);
  return Approximately(ContentY(), target) ? 0 : ContentY() < target ? 1 : -1;
}

// A running routine reads customItemIndex afresh each frame, so it turns to the new item but keeps
// the speed it was started with.
RoutineHandle ScrollSnap::SnapToItemOfIndex(int index, float unitsPerFrame) {
  customItemIndex = index;
  // Two snaps would pull against each other for ever.
  snappingToNearest.Stop();
  if (!snappingToIndex.IsRunning())
    snappingToIndex = StartRoutine(SnapToIndexRoutine(unitsPerFrame));
  return snappingToIndex;
}

RoutineHandle ScrollSnap::SnapToNearest() {
  snappingToIndex.Stop();
  if (!snappingToNearest.IsRunning()) snappingToNearest = StartRoutine(SnapToNearestRoutine());
  return snappingToNearest;
}

void ScrollSnap::CancelSnap() {
  snappingToIndex.Stop();
  snappingToNearest.Stop();
}

bool ScrollSnap::StepTowards(int index, float step) {
  scrollRect->StopMovement();
  SetContentY(MoveTowards(ContentY(), GetPositionOfIndex(index), step));
  return GetNormalizedScrollYRelativeToItemOfIndex(index) == 0;
}

Routine ScrollSnap::SnapToIndexRoutine(float unitsPerFrame) {
  while (IsScrolling() || !StepTowards(customItemIndex, unitsPerFrame)) co_await NextFrame();
  onSnap.Raise();
}

Routine ScrollSnap::SnapToNearestRoutine() {
  // The step grows from zero: at 0.02 seconds a frame it is 10 units, then 20, then 30. While the
  // view is still too fast, continue goes through the loop's NextFrame and the step does not grow.
  for (float snapSpeed = 0;; co_await NextFrame()) {
    if (IsScrolling()) continue;
    snapSpeed += NearestAcceleration * Clock::Get().DeltaTime();
    const int nearest = CurrentItemIndex();
    if (StepTowards(highestIndex ? Clamp(nearest, 0, *highestIndex) : nearest, snapSpeed)) break;
  }
  onSnap.Raise();
}

}  // namespace peel
