#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class ScrollView;

/// Brings the scroll view beside it to rest on one of its evenly spaced items. Item 0 is the
/// lowest, and rests where the content stands at the wake.
class ScrollSnap : public Component {
 public:
  /// Units a frame.
  static constexpr float SnapForce = 500;

  ScrollSnap(float itemHeight, float layoutSpacing) : spacing(itemHeight + layoutSpacing) {}

  /// Whether the view is still too fast to snap.
  bool IsScrolling() const;
  float Spacing() const { return spacing; }
  float CurrentPosY() const { return ContentY() - offset; }
  /// The nearest item, which may lie beyond either end.
  int CurrentItemIndex() const { return RoundToInt(-CurrentPosY() / spacing); }
  float GetPositionOfIndex(int index) const { return offset - spacing * static_cast<float>(index); }
  /// 1 when the view has moved past that item to later ones, -1 when it is short of it, else 0.
  int GetNormalizedScrollYRelativeToItemOfIndex(int index) const;

  void TeleportToItemOfIndex(int index) { SetContentY(GetPositionOfIndex(index)); }
  /// These start at once, and answer what to wait for. A second call only redirects a running snap.
  RoutineHandle SnapToItemOfIndex(int index, float unitsPerFrame = SnapForce);
  RoutineHandle SnapToNearest();
  void CancelSnap();

  /// The last item that SnapToNearest may choose. With none set it may choose any.
  void SetHighestIndex(int index) { highestIndex = index; }
  void ResetHighestIndex() { highestIndex.reset(); }

  Signal<> onSnap;

 private:
  void OnWake() override;
  float ContentY() const;
  void SetContentY(float y);
  /// Answers whether it has arrived.
  bool StepTowards(int index, float step);
  Routine SnapToIndexRoutine(float unitsPerFrame);
  Routine SnapToNearestRoutine();

  Ref<ScrollView> scrollRect;
  float spacing;
  float offset = 0;
  int customItemIndex = 0;
  std::optional<int> highestIndex;
  RoutineHandle snappingToIndex;
  RoutineHandle snappingToNearest;
};

}  // namespace peel
