#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/ui/canvas_contents.h"

namespace peel {

enum class CanvasMode {
  Overlay,  ///< Covers the screen, above everything that cameras draw. Its world is in pixels.
  Camera,   ///< Covers a camera's view, and is sorted among the things of the world.
  World,    ///< A rectangle in the world, placed and sized by its owner.
};

/// Draws the graphics of its subtree in tree order, and has them take touches in the reverse order.
///
/// A canvas below another is nested: it has the root's mode, and is drawn in its place in the tree
/// unless override sorting gives it a place of its own in the sort. Disabling a canvas hides its
/// subtree.
class Canvas : public Renderer {
 public:
  /// The units of a canvas that covers the screen. It expands one way to match the screen's shape.
  static constexpr Vec2 ReferenceSize{1242, 2208};

  explicit Canvas(CanvasMode mode = CanvasMode::Overlay) : mode(mode) {}

  Canvas* AsCanvas() override { return this; }

  /// A new child of `parent` on the interface layer, with a canvas.
  static Canvas& Create(Node& parent, std::string name, CanvasMode mode = CanvasMode::Overlay,
                        int sortingOrder = 0);
  /// Has `node` drawn and touched at `sortingOrder`, giving it a canvas when it has none.
  static Canvas& Lift(Node& node, int sortingOrder);
  /// Puts a lifted node back in its place in the tree.
  static void Lower(Node& node);

  /// The root's. A camera canvas acts as an overlay for as long as there is no camera.
  CanvasMode Mode() const;
  void SetMode(CanvasMode newMode);
  /// The camera that it is seen through: the main one unless another was set. Null for an overlay.
  Camera* GetCamera() const;
  void SetCamera(Ref<Camera> newCamera);

  bool OverrideSorting() const { return overrideSorting; }
  /// A nested canvas that was never given a sorting layer takes its parent's here.
  void SetOverrideSorting(bool overrides);
  /// Whether it has a place of its own in the sort.
  bool SortsItself() const { return overrideSorting || IsRoot(); }

  /// When off, touches pass through its graphics. A canvas nested in it decides for itself.
  bool TakesTouches() const { return takesTouches; }
  void SetTakesTouches(bool takes) { takesTouches = takes; }

  bool IsRoot() const { return ParentCanvas() == nullptr; }
  const Canvas& RootCanvas() const;
  /// Screen pixels to one unit of a canvas that covers the screen.
  static float ScaleFactor();

  Vec2 ScreenToWorld(Vec2 screenPoint) const;
  Vec2 WorldToScreen(Vec2 worldPoint) const;

  /// Makes a root canvas cover the screen or its camera's view. The engine does so each frame.
  void Fit();
  /// Applies its own part to the state of its subtree.
  void Modify(CanvasState& state) const;
  /// Appends its graphics that take a touch at `screenPoint`, the topmost first.
  void Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits);

  void Draw(DrawList& list) override;
  bool IsOverlay() const override { return Mode() == CanvasMode::Overlay; }
  bool IsSeenBy(const Camera& viewer) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  const Canvas* ParentCanvas() const;

  /// What a root canvas's fit follows from: the screen, the camera's view and pose (by the world
  /// version of its node), and the world version of its own node once placed. A copy of the
  /// canvas is on a node of its own, and so is fitted afresh.
  struct Fitting {
    Vec2 screen;
    ObjectId viewer;
    Vec2 view;
    uint32_t viewerVersion = 0;
    ObjectId node;
    uint32_t version = 0;

    bool operator==(const Fitting&) const = default;
  };

  CanvasMode mode;
  Ref<Camera> camera;
  bool overrideSorting = false;
  bool takesTouches = true;
  CanvasContents contents;
  std::optional<Fitting> fitted;
  mutable Ref<Canvas> parentCanvas;
  mutable uint64_t parentCanvasVersion = 0;
};

/// A screen point in the space of `node`, as seen through the canvas that it is on.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
/// The reverse.
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace peel
