#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/scene/node.h"

namespace peel {

/// Also the index of that direction in a Vec2.
enum Axis : int { Horizontal, Vertical };

/// The room that something asks for along one axis. What is left unset, another may answer.
struct LayoutSize {
  std::optional<float> min{};
  std::optional<float> preferred{};
  std::optional<float> flexible{};  ///< Its share of the room that is left over.

  bool operator==(const LayoutSize&) const = default;
};

/// A component that tells layouts how much room its node needs. It calls Layouts::MarkDirty when
/// its answer changes, and when it is enabled or disabled.
class LayoutSource {
 public:
  /// Widths are settled before any height is asked for, so a height may follow the node's width.
  virtual LayoutSize Measure(Axis axis) const = 0;
  /// Among one node's sources the highest that answers holds; among equals, the largest answer.
  virtual int LayoutPriority() const { return 0; }

 protected:
  ~LayoutSource() = default;
};

/// The combined answer of a node's enabled sources.
LayoutSize MeasureNode(const Node& node, Axis axis);

/// A component that sets positions and sizes, and never scale or rotation, when a layout is
/// rebuilt.
class LayoutDriver : public Component {
 public:
  virtual void Arrange(Axis axis) = 0;

 protected:
  void MarkDirty();
  /// Stores a setting, and asks for a rebuild if that changed it.
  template <class T>
  void Change(T& setting, const T& value) {
    if (std::exchange(setting, value) != value) MarkDirty();
  }

  void OnEnable() override { MarkDirty(); }
  void OnDisable() override;
  void OnRectChanged() override;
};

/// Rebuilds the layouts that something has changed in, once a frame before drawing.
class Layouts : public Ambient<Layouts> {
 public:
  /// Asks for a rebuild of the layout that `node` takes part in, if any.
  static void MarkDirty(Node& node);
  /// The same because its size changed, which is no news to the layout that is changing it.
  static void MarkResized(Node& node);
  /// Rebuilds the layout of `node`, and all others that are waiting, at once.
  static void RebuildNow(Node& node);

  /// Rebuilds all that are waiting.
  void Flush();
  /// How many layouts have been rebuilt since the start.
  int64_t RebuildCount() const { return rebuildCount; }

 private:
  struct Request {
    Ref<Node> root;
    int depth;
  };

  void Enqueue(Node& root);
  void Rebuild(Node& root);

  std::vector<Request> waiting;
  std::vector<Request> running;
  const Node* rebuilding = nullptr;
  int64_t rebuildCount = 0;
};

}  // namespace peel
