#pragma once

#include <array>

#include "engine/ui/layout/layout.h"
#include "engine/ui/pointer.h"

namespace peel {

/// What happens at the ends of a scroll view's content.
enum class ScrollMovement { Elastic, Clamped, Unrestricted };

/// Moves `content` within its parent, the viewport, by drag, inertia and wheel, in real time. Give
/// the viewport a Clip, and a graphic to catch the touches between the items.
class ScrollView : public Component, public DragHandler, public WheelHandler {
 public:
  /// Raised with the normalised position, in each frame in which the content moved or was resized.
  Signal<Vec2> onValueChanged;
  /// Each is raised after the view's own handling of that phase.
  Signal<const PointerEvent&> onBeginDrag, onDrag, onEndDrag;

  ScrollView(Ref<Node> content, Axis axis);

  Node& Content() const { return *content; }
  Node& Viewport() const { return *content->Parent(); }

  bool Scrolls(Axis axis) const { return scrolls[axis]; }
  void SetScrolls(Axis axis, bool enabled) { scrolls[axis] = enabled; }
  void SetMovement(ScrollMovement newMovement) { movement = newMovement; }
  /// The share of its speed that a flung content keeps after one second; 0 is no inertia.
  void SetDecelerationRate(float rate) { decelerationRate = Clamp01(rate); }

  /// Of the content, in the viewport's units a second.
  Vec2 Velocity() const { return velocity; }
  void SetVelocity(Vec2 newVelocity) { velocity = newVelocity; }
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return dragFinger.has_value(); }

  /// From 0 with the content's left or bottom end in view to 1 with its right or top end.
  Vec2 NormalizedPosition() const;
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  /// These settle the layout first, so they can follow a change of the items at once.
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(Horizontal, value); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(Vertical, value); }
  /// Moves the content just far enough to show `item`, which lies anywhere below it.
  void ScrollTo(const Node& item);

  bool WantsDrag(const PointerEvent& event) const override;
  void OnDragPossible(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

 protected:
  void OnEnable() override { Halt(); }
  void OnDisable() override { Halt(); }

 private:
  void LateUpdate() override;
  void Halt();
  void EndAbandonedDrag();
  void Coast(float seconds);
  void SetNormalizedPosition(Axis axis, float value);
  /// The content in the viewport's space, grown about its pivot to be no smaller than the view.
  Rect ContentBounds() const;
  /// The move that would bring the content back within its ends, after it was moved by `shift`.
  Vec2 Correction(Vec2 shift) const;
  void MoveBy(Vec2 shift);

  Ref<Node> content;
  std::array<bool, 2> scrolls{};
  ScrollMovement movement = ScrollMovement::Elastic;
  float decelerationRate = 0.135f;
  Vec2 velocity{0};

  std::optional<int64_t> dragFinger;
  Vec2 dragStartPointer{0};
  Vec2 dragStartContent{0};
  Vec2 lastPosition{0};
  Rect lastContentBounds;
  Rect lastViewBounds;
};

}  // namespace peel
