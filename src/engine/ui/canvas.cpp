/*
 * Decides how a canvas is placed, sorted and seen. Mode and camera come from the root canvas,
 * reached by climbing through `ParentCanvas`, whose cached answer lasts until the world's
 * structure changes. `Fit` sizes and poses a root canvas, and runs again when the mode or the
 * camera is set. Drawing and touches pass to `CanvasContents`, but only for a canvas that sorts
 * itself; any other is handled within an ancestor's list, and would otherwise be drawn twice.
 */
#include "engine/ui/canvas.h"

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvases.h"

namespace peel {

Canvas& Canvas::Create(Node& parent, std::string name, CanvasMode mode, int sortingOrder) {
  Node& node = parent.AddChild(std::move(name));
  node.SetLayer(Layer::UI());
  Canvas& canvas = node.Add<Canvas>(mode);
  canvas.SetSortingOrder(sortingOrder);
  canvas.Fit();
  return canvas;
}

Canvas& Canvas::Lift(Node& node, int sortingOrder) {
  Canvas& canvas = node.GetOrAdd<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  return canvas;
}

void Canvas::Lower(Node& node) {
  // The canvas stays on the node and keeps its sorting order; only the override ends.
  if (Canvas* canvas = node.Find<Canvas>()) canvas->SetOverrideSorting(false);
}

CanvasMode Canvas::Mode() const {
  const CanvasMode wanted = RootCanvas().mode;
  return wanted == CanvasMode::Camera && !GetCamera() ? CanvasMode::Overlay : wanted;
}

void Canvas::SetMode(CanvasMode newMode) {
  mode = newMode;
  Fit();
}

Camera* Canvas::GetCamera() const {
  const Canvas& root = RootCanvas();
  // Tests the root's stored mode and not `Mode()`, which itself calls this function and would
  // recurse without end.
  if (root.mode == CanvasMode::Overlay) return nullptr;
  return root.camera ? root.camera.Get() : Camera::Main().Get();
}

void Canvas::SetCamera(Ref<Camera> newCamera) {
  camera = newCamera;
  Fit();
}

void Canvas::SetOverrideSorting(bool overrides) {
  overrideSorting = overrides;
  if (!overrides || IsRoot() || GetSortingLayer() != SortingLayer::Default) return;
  // A parent exists, since roots have returned above, and the climb ends at the root at the latest
  // because a root sorts itself. Canvases passed over are drawn in an ancestor's place, so their
  // own layer does not count.
  const Canvas* above = ParentCanvas();
  while (!above->SortsItself()) above = above->ParentCanvas();
  SetSortingLayer(above->GetSortingLayer());
}

const Canvas& Canvas::RootCanvas() const {
  const Canvas* parent = ParentCanvas();
  return parent ? parent->RootCanvas() : *this;
}

const Canvas* Canvas::ParentCanvas() const {
  const uint64_t version = World::Get().StructureVersion();
  // Stores the new version and tests the old one in a single step, so the search runs once per
  // structure change. It starts at the parent node, so a canvas is never its own parent.
  if (std::exchange(parentCanvasVersion, version) != version) {
    const Node* parent = GetNode().Parent();
    parentCanvas = parent ? parent->FindInParents<Canvas>() : nullptr;
  }
  return parentCanvas.Get();
}

// The smaller ratio keeps both sides at least as long as the reference. An 828 by 1792 screen has
// ratios of about 0.667 and 0.812; 0.667 is taken, and the canvas becomes 1242 by 2688 units.
float Canvas::ScaleFactor() {
  const Vec2 ratio = Screen::Get().Size() / ReferenceSize;
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->ScreenToWorld(screenPoint) : screenPoint;
}

Vec2 Canvas::WorldToScreen(Vec2 worldPoint) const {
  const Camera* viewer = GetCamera();
  return viewer ? viewer->WorldToScreen(worldPoint) : worldPoint;
}

void Canvas::Fit() {
  if (mode == CanvasMode::World || !IsRoot()) return;
  Node& node = GetNode();
  const Screen& screen = Screen::Get();
  const Camera* viewer = GetCamera();
  const Vec2 size = screen.Size() / ScaleFactor();
  // A node's world version moves whenever its pose or an ancestor's does, so a canvas whose
  // screen, camera and place are as they were when it was last fitted still fits.
  const auto inputs = [&] {
    return Fitting{.screen = screen.Size(),
                   .viewer = viewer ? viewer->Id() : ObjectId{},
                   .view = viewer ? viewer->ViewSize() : Vec2(0),
                   .viewerVersion = viewer ? viewer->GetNode().WorldVersion() : 0,
                   .node = node.Id(),
                   .version = node.WorldVersion()};
  };
  if (fitted == inputs() && node.Size() == size) return;
  // Cleared first, so that leaving below on a parent scale of zero, by which the scale would be
  // divided, keeps the canvas unfitted and the next call tries again.
  fitted.reset();
  const Vec2 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec2(1);
  if (parentScale.x == 0 || parentScale.y == 0) return;

  node.SetSize(size);
  // On that 828 by 1792 screen an overlay's scale is 828 / 1242, about 0.667, or 0.333 under a
  // parent of scale 2.
  node.SetScale((viewer ? viewer->ViewSize() : screen.Size()) / size / parentScale);
  node.SetWorldRotation(viewer ? viewer->GetNode().WorldRotation() : 0);
  node.SetWorldPosition(viewer ? viewer->GetNode().WorldPosition() : screen.Area().Center());
  // The setters above can move this node's world version, so the inputs are gathered anew. Those
  // from before the change would not match on the next call, and the canvas would be fitted again.
  fitted = inputs();
}

void Canvas::Modify(CanvasState& state) const {
  state.isShown &= IsEnabled();
  // A canvas with its own place in the sort is not cut off by the clip of what it lies in.
  if (overrideSorting) state.clip.reset();
}

void Canvas::Raycast(Vec2 screenPoint, std::vector<Ref<Graphic>>& hits) {
  if (SortsItself()) contents.Raycast(*this, ScreenToWorld(screenPoint), hits);
}

void Canvas::Draw(DrawList& list) {
  if (SortsItself()) contents.Draw(*this, list);
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
  // `Mode()` reports a camera canvas only while a camera exists, so the comparison is with a real
  // one.
  if (Mode() == CanvasMode::Camera && GetCamera() != &viewer) return false;
  return Renderer::IsSeenBy(viewer);
}

void Canvas::OnEnable() {
  // Makes the next parent lookup search again instead of relying on what was cached before.
  parentCanvasVersion = 0;
  Canvases::Get().enabled.emplace_back(this);
  Fit();
}

void Canvas::OnDisable() { std::erase(Canvases::Get().enabled, this); }

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Canvas* canvas = node.FindInParents<Canvas>();
  return node.ToLocal(canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint);
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const Canvas* canvas = node.FindInParents<Canvas>();
  const Vec2 worldPoint = node.ToWorld(localPoint);
  return canvas ? canvas->WorldToScreen(worldPoint) : worldPoint;
}

}  // namespace peel
