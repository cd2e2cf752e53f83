/*
 * Keeps a canvas's subtree as a flat list and runs both drawing and touch tests over it. `Prepare`
 * brings the list up to date and gives the starting state; `Walk` then goes through the parts,
 * narrowing that state at each modifier, and hands the graphics to a `Painter` or a `Prober`. When
 * the top node's stamp is newer than the list, `Collect` builds a new one and `CarryOver` copies
 * the unchanged stretches from the former list. The two lists swap roles, so indices must be read
 * against the right one.
 */
#include "engine/ui/canvas_contents.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace peel {
namespace {

struct Painter {
  DrawList& list;

  // Nothing under a fully transparent or fully clipped scope can show, so the whole scope is
  // skipped.
  static bool Enters(const CanvasState& state) {
    return state.opacity > 0 && !(state.clip && state.clip->IsEmpty());
  }

  void Visit(Graphic& graphic, const CanvasState& state, bool /*takesTouches*/) const {
    const Affine& transform = graphic.GetNode().WorldTransform();
    if (!transform.IsInvertible()) return;
    // A graphic that reports no bounds is not culled. The others are compared in world space,
    // where the view and the clip lie as well.
    if (const std::optional<Rect> bounds = graphic.LocalBounds()) {
      const Rect covered = transform.Apply(*bounds);
      if (!covered.Overlaps(list.View()) || (state.clip && !covered.Overlaps(*state.clip))) return;
    }
    list.SetTransform(transform);
    list.SetClip(state.clip);
    list.SetOpacity(state.opacity);
    graphic.Draw(list);
  }
};

/// How large one unit of that space is in the world, along each axis.
Vec2 ScaleOf(const Affine& transform) { return {Length(transform.xAxis), Length(transform.yAxis)}; }

struct Prober {
  Vec2 point;
  Vec2 canvasScale;
  std::vector<Ref<Graphic>>& hits;

  // Opacity plays no part here, so a graphic faded to zero can still take touches unless its state
  // stops blocking raycasts.
  bool Enters(const CanvasState& state) const {
    return state.blocksRaycasts && (!state.clip || state.clip->Contains(point));
  }

  void Visit(Graphic& graphic, const CanvasState&, bool takesTouches) const {
    const Node& node = graphic.GetNode();
    if (!takesTouches || !graphic.IsRaycastTarget() || !node.WorldTransform().IsInvertible())
      return;
    // The touch area is told how large the node's unit is next to the root canvas's. With a world
    // scale of 1 under a canvas of scale 0.5, it receives 2. The point is then tested in the
    // node's own space, which takes care of rotation.
    const Rect area = graphic.TouchRect(ScaleOf(node.WorldTransform()) / canvasScale);
    if (!area.IsEmpty() && area.Contains(node.ToLocal(point))) hits.emplace_back(graphic);
  }
};

}  // namespace

// Visits the parts from `begin` to `end` under one state. A modifier or nested canvas opens a
// scope that is walked recursively and then jumped over. Several modifiers on one node share the
// same end and so nest: with A at 0 and B at 1, both ending at 4, the graphics at 2 and 3 get A's
// change and then B's.
template <class Visitor>
void CanvasContents::Walk(size_t begin, size_t end, const CanvasState& state, bool takesTouches,
                          const Visitor& visitor) const {
  if (!state.isShown || !visitor.Enters(state)) return;
  for (size_t i = begin; i < end;) {
    const Part& part = parts[i++];
    if (part.graphic) {
      // Checked here because `Collect` lists disabled graphics too.
      if (part.graphic->IsActiveAndEnabled()) visitor.Visit(*part.graphic, state, takesTouches);
      continue;
    }
    if (part.modifier) {
      // A copy, so the change ends with the scope and does not reach the parts after it. A
      // disabled modifier still has its scope walked, with the state unchanged.
      CanvasState modified = state;
      if (part.modifier->IsEnabled()) part.modifier->Modify(modified);
      Walk(i, part.end, modified, takesTouches, visitor);
    } else if (part.nested->IsEnabled() && !part.nested->OverrideSorting()) {
      Walk(i, part.end, state, part.nested->TakesTouches(), visitor);
    }
    i = part.end;
  }
}

void CanvasContents::Draw(const Canvas& canvas, DrawList& list) {
  const CanvasState state = Prepare(canvas);
  Walk(0, parts.size(), state, false, Painter{list});
}

void CanvasContents::Raycast(const Canvas& canvas, Vec2 worldPoint,
                             std::vector<Ref<Graphic>>& hits) {
  const CanvasState state = Prepare(canvas);
  // Hits found by earlier calls stay in front. If `hits` held A and this walk adds B and then C in
  // drawing order, only the new ones are reversed, giving A, C, B. An index is kept because
  // growing the vector would invalidate an iterator.
  const std::ptrdiff_t first = std::ssize(hits);
  const Vec2 canvasScale = ScaleOf(canvas.RootCanvas().GetNode().WorldTransform());
  Walk(0, parts.size(), state, canvas.TakesTouches(), Prober{worldPoint, canvasScale, hits});
  std::reverse(hits.begin() + first, hits.end());
}

CanvasState CanvasContents::Prepare(const Canvas& canvas) {
  const Node& top = canvas.GetNode();
  // A node's stamp is newer than any list made before it existed, so a former span whose node
  // is not newer than the list is that same node, with the same subtree.
  if (top.SubtreeStamp() > listedAt) {
    std::swap(parts, formerParts);
    std::swap(spans, formerSpans);
    parts.clear();
    spans.clear();
    // The top node's span is the first in the list, hence 0. `listedAt` must change after this
    // call, since `Collect` compares stamps with the time of the former list.
    Collect(top, /*isTop=*/true, formerSpans.empty() ? None : 0);
    listedAt = World::Get().StructureVersion();
  }
  return CanvasState::At(top);
}

// Lists a node before its children: first the scopes it opens, then its own graphics, then each
// active child's subtree. The canvas goes ahead of the modifiers, so that they lie inside its
// scope.
void CanvasContents::Collect(const Node& node, bool isTop, size_t old) {
  if (old != None && node.SubtreeStamp() <= listedAt) return CarryOver(old);
  const size_t span = spans.size();
  spans.push_back({.node = &node, .partsBegin = parts.size()});
  const size_t firstScope = parts.size();
  // The top node's canvas and modifiers are already in the state that the walk starts with.
  if (!isTop) {
    for (const auto& component : node.Components()) {
      if (const Canvas* nested = component->AsCanvas()) {
        parts.push_back({.nested = nested});
        break;
      }
    }
    for (const auto& component : node.Components()) {
      if (const CanvasModifier* modifier = component->AsCanvasModifier()) {
        parts.push_back({.modifier = modifier});
      }
    }
  }
  const size_t scopesEnd = parts.size();
  for (const auto& component : node.Components()) {
    if (Graphic* graphic = component->AsGraphic()) parts.push_back({.graphic = graphic});
  }
  // A node's first child span, if it has one, directly follows its own.
  size_t next = old == None ? None : old + 1;
  for (const auto& child : node.Children()) {
    if (!child->IsActive()) continue;
    const size_t former = old == None ? None : FormerSpanOf(*child, old, next);
    if (former != None) next = formerSpans[former].spansEnd;
    Collect(*child, /*isTop=*/false, former);
  }
  // The scopes end where the subtree does, which is known only now. With a modifier at 5, the
  // node's graphic at 6 and a child's graphic at 7, the modifier's end becomes 8.
  for (size_t i = firstScope; i < scopesEnd; ++i) parts[i].end = parts.size();
  // Reached by index, because listing the children may have reallocated the vector.
  spans[span].partsEnd = parts.size();
  spans[span].spansEnd = spans.size();
}

size_t CanvasContents::FormerSpanOf(const Node& child, size_t parent, size_t next) const {
  const size_t end = formerSpans[parent].spansEnd;
  // Children mostly keep their order, so the next former one is tried first.
  if (next < end && formerSpans[next].node == &child) return next;
  // Stepping to `spansEnd` jumps over each child's descendants, so only direct children are
  // compared.
  for (size_t i = parent + 1; i < end; i = formerSpans[i].spansEnd) {
    if (formerSpans[i].node == &child) return i;
  }
  return None;
}

void CanvasContents::CarryOver(size_t old) {
  const Span& first = formerSpans[old];
  // The offsets by which the carried parts and spans move in the new list; they wrap around
  // when they move down, and wrap back when added.
  const size_t partShift = parts.size() - first.partsBegin;
  const size_t spanShift = spans.size() - old;
  for (size_t i = first.partsBegin; i < first.partsEnd; ++i) {
    Part& part = parts.emplace_back(formerParts[i]);
    // Graphics open no scope, so their `end` is left as it is.
    if (!part.graphic) part.end += partShift;
  }
  for (size_t i = old; i < first.spansEnd; ++i) {
    Span& span = spans.emplace_back(formerSpans[i]);
    span.partsBegin += partShift;
    span.partsEnd += partShift;
    span.spansEnd += spanShift;
  }
}

}  // namespace peel
