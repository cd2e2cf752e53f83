#include "engine/ui/layout/layout.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "engine/base/faults.h"
#include "engine/ui/layout/layout_group.h"

namespace peel {
namespace {

/// A rebuild can resize, and so dirty, the layouts below it. Any that still will not settle after
/// this many rounds wait for the next frame.
constexpr int MaxRounds = 16;

/// Counts the passes of rebuilds, one for each axis; 0 between them.
uint64_t passCount = 0;
uint64_t currentPass = 0;

/// The answer that holds among those offered so far.
struct Bid {
  std::optional<float> value;
  int priority = std::numeric_limits<int>::min();

  void Offer(std::optional<float> offer, int offerPriority) {
    if (!offer || offerPriority < priority) return;
    if (offerPriority > priority || offer > value) *this = {offer, offerPriority};
  }
};

template <class T>
bool HasEnabled(const Node& node) {
  return std::ranges::any_of(node.Components(), [](const auto& component) {
    return component->IsEnabled() && dynamic_cast<const T*>(component.get());
  });
}

/// The top of the chain of groups that `node` is placed by; null when it is in no layout at all.
Node* LayoutRootOf(Node& node) {
  if (!node.IsActiveInHierarchy()) return nullptr;
  Node* root = &node;
  while (root->Parent() && HasEnabled<LayoutGroup>(*root->Parent()) &&
         LayoutGroup::IsPlaced(*root)) {
    root = root->Parent();
  }
  return HasEnabled<LayoutDriver>(*root) ? root : nullptr;
}

void ArrangeTree(Node& node, Axis axis) {
  LayoutGroup* group = nullptr;
  // Fitters come first, so that the group places its children in the final rectangle.
  for (size_t i = 0; i < node.Components().size(); ++i) {
    auto* driver = dynamic_cast<LayoutDriver*>(node.Components()[i].get());
    if (!driver || !driver->IsEnabled()) continue;
    if (auto* found = dynamic_cast<LayoutGroup*>(driver)) {
      group = found;
    } else {
      driver->Arrange(axis);
    }
  }
  if (!group) return;
  group->Arrange(axis);
  for (int i = 0; i < node.ChildCount(); ++i) {
    if (LayoutGroup::IsPlaced(node.Child(i))) ArrangeTree(node.Child(i), axis);
  }
}

}  // namespace

LayoutSize MeasureNode(const Node& node, Axis axis) {
  Bid min, preferred, flexible;
  for (const auto& component : node.Components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(component.get());
    if (!source || !component->IsEnabled()) continue;
    // Each group above asks a group again, and it asks its children in turn.
    const auto* group = currentPass != 0 ? dynamic_cast<const LayoutGroup*>(source) : nullptr;
    const LayoutSize size = group ? group->MeasureInPass(axis, currentPass) : source->Measure(axis);
    min.Offer(size.min, source->LayoutPriority());
    preferred.Offer(size.preferred, source->LayoutPriority());
    flexible.Offer(size.flexible, source->LayoutPriority());
  }
  // A size that was imposed on a group holds even when its children need more.
  if (min.priority < preferred.priority) min.value = std::min(min.value, preferred.value);
  return {min.value, std::max(min.value, preferred.value), flexible.value};
}

void LayoutDriver::MarkDirty() {
  if (IsAwake()) Layouts::MarkDirty(GetNode());
}

void LayoutDriver::OnDisable() { Layouts::MarkDirty(GetNode()); }

void LayoutDriver::OnRectChanged() {
  if (IsEnabled()) Layouts::MarkResized(GetNode());
}

void Layouts::MarkDirty(Node& node) {
  if (Node* root = LayoutRootOf(node)) Get().Enqueue(*root);
}

void Layouts::MarkResized(Node& node) {
  Node* root = LayoutRootOf(node);
  if (root && root != Get().rebuilding) Get().Enqueue(*root);
}

void Layouts::RebuildNow(Node& node) {
  MarkDirty(node);
  Get().Flush();
}

void Layouts::Enqueue(Node& root) {
  if (!waiting.empty() && waiting.back().root == &root) return;
  int depth = 0;
  for (const Node* above = root.Parent(); above; above = above->Parent()) ++depth;
  waiting.push_back({root, depth});
}

void Layouts::Flush() {
  if (rebuilding) return;
  for (int round = 0; round < MaxRounds && !waiting.empty(); ++round) {
    running.assign(waiting.begin(), waiting.end());
    waiting.clear();
    // From the top down, since an outer layout sizes the inner ones.
    std::ranges::sort(running, {}, [](const Request& request) {
      return std::tuple(request.depth, request.root.Id().slot, request.root.Id().generation);
    });
    const Node* previous = nullptr;
    for (const Request& request : running) {
      Node* root = request.root ? LayoutRootOf(*request.root) : nullptr;
      if (root && std::exchange(previous, root) != root) Rebuild(*root);
    }
  }
}

void Layouts::Rebuild(Node& root) {
  ++rebuildCount;
  rebuilding = &root;
  Guarded("a layout", [&root] {
    struct Pass {
      Pass() { currentPass = ++passCount; }
      ~Pass() { currentPass = 0; }
    };
    for (const Axis axis : {Horizontal, Vertical}) {
      const Pass pass;
      ArrangeTree(root, axis);
    }
  });
  rebuilding = nullptr;
}

}  // namespace peel
