#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/signal.h"
#include "engine/render/surface.h"
#include "engine/scene/node.h"

namespace peel {

class Camera;
class DrawList;

/// The sorting layers, back to front.
enum class SortingLayer : std::uint8_t { Default, NestedBook, StickerBoard, UI };

/// Where something stands in the one sort: by layer, then by order, then the deeper first, then the
/// older first.
class Sortable {
 public:
  SortingLayer GetSortingLayer() const { return sortingLayer; }
  void SetSortingLayer(SortingLayer layer) { sortingLayer = layer; }
  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order) { sortingOrder = order; }

 private:
  SortingLayer sortingLayer = SortingLayer::Default;
  int sortingOrder = 0;
};

/// Something that takes part in the sort and draws, while it is enabled and its node is active.
class Renderer : public Component, public Sortable {
 public:
  /// Raised when the first camera comes to see it, and when the last one no longer does.
  Signal<> onBecameVisible;
  Signal<> onBecameInvisible;

  /// Emits its geometry. The list's transform is that of its node. It must not change the scene.
  virtual void Draw(DrawList& list) = 0;

  /// A rectangle in its node's space that holds all it draws; with none it is never culled whole.
  virtual std::optional<Rect> LocalBounds() const { return std::nullopt; }
  /// The same in the world. Without bounds it is the node's position.
  Rect Bounds() const;

  /// An overlay is drawn above all cameras, by order alone, and its world is the screen in pixels
  /// from the bottom left.
  virtual bool IsOverlay() const { return false; }
  /// By default, whether the camera's culling mask has the node's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// Breaks ties of layer and order: the greater is drawn first. By default the node's world depth.
  virtual float SortingDepth() const;

  MaskInteraction GetMaskInteraction() const { return maskInteraction; }
  void SetMaskInteraction(MaskInteraction interaction) { maskInteraction = interaction; }

  /// Whether it was in some camera's view in the last frame.
  bool IsVisible() const { return isVisible; }

 protected:
  void BeforeWake() override;

 private:
  friend class Graphics;

  MaskInteraction maskInteraction = MaskInteraction::None;
  bool isVisible = false;
};

}  // namespace peel
