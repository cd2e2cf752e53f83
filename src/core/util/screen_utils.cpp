/*
 * Converts between world, screen and canvas positions, and answers what interface graphics lie
 * under a point. The pointer questions funnel into one raycast over the canvases, whose hits are
 * then filtered by layer or by tag. The rest helps layouts: finding a scroll position for a child
 * and rescaling a reward layout after a screen resize. Nothing is remembered between calls.
 */
#include "core/util/screen_utils.h"

#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls/scroll_view.h"

namespace peel {
namespace {

/// A smaller change of the screen, in pixels, is a system bar coming or going.
constexpr float RealResizeDistance = 50;

}  // namespace

Vec2 VectorUtils::ToScreenPoint(Vec2 worldPosition) {
  return Camera::Main()->WorldToScreen(worldPosition);
}

Vec2 VectorUtils::ToWorldPoint(Vec2 screenPosition) {
  return Camera::Main()->ScreenToWorld(screenPosition);
}

float CameraUtils::ConvertPixelToWorldUnit(const Camera& camera, float pixelSize) {
  // The orthographic size is half the visible height in world units. With a size of 5 on 1000
  // pixels, 100 pixels make 5 * 100 * 2 / 1000 = 1 unit.
  return camera.OrthographicSize() * pixelSize * 2 / camera.PixelSize().y;
}

float CameraUtils::ConvertWorldUnitToPixel(const Camera& camera, float worldUnitSize) {
  // The inverse of ConvertPixelToWorldUnit, so the camera's orthographic size must not be 0.
  return camera.PixelSize().y * worldUnitSize / (2 * camera.OrthographicSize());
}

Vec2 CameraUtils::ConvertToScreenPoint(const Camera& camera, Vec2 worldPosition,
                                       const Canvas* canvas) {
  const Vec2 point = camera.WorldToScreen(worldPosition);
  // An overlay canvas, or none, takes the camera's screen point unchanged.
  if (!canvas || canvas->Mode() == CanvasMode::Overlay) return point;
  const Node& area = canvas->GetNode();
  // Rescales pixels to the canvas area before the shift: on a screen 1000 wide with an area 2000
  // wide, x = 250 becomes 500.
  return point * area.Size() / Screen::Get().Size() - area.SizeDelta() / 2.0f;
}

bool InputUtils::IsPointerOverLayer(LayerMask layers) {
  return IsCustomPointerOverLayer(layers, Input::Get().PointerPosition());
}

bool InputUtils::IsPointerOverLayer(std::string_view layerName) {
  return IsPointerOverLayer(Layer::Named(layerName));
}

bool InputUtils::IsCustomPointerOverLayer(LayerMask layers, Vec2 screenPosition) {
  return IsRaycastOverLayer(GetCustomEventSystemRaycastResults(screenPosition), layers);
}

bool InputUtils::IsCustomPointerOverLayer(std::string_view layerName, Vec2 screenPosition) {
  return IsCustomPointerOverLayer(Layer::Named(layerName), screenPosition);
}

bool InputUtils::IsPointerOverTag(std::string_view tag) {
  return IsRaycastOverTag(GetEventSystemRaycastResults(), tag);
}

InputUtils::RaycastResults InputUtils::GetEventSystemRaycastResults() {
  return GetCustomEventSystemRaycastResults(Input::Get().PointerPosition());
}

InputUtils::RaycastResults InputUtils::GetCustomEventSystemRaycastResults(Vec2 screenPosition) {
  return Canvases::Get().Raycast(screenPosition);
}

bool InputUtils::IsRaycastOverLayer(RaycastResults results, LayerMask layers) {
  // One matching hit is enough, even if another graphic covers it; no hits give false.
  return std::ranges::any_of(results, [layers](const Ref<Graphic>& hit) {
    return layers.Contains(hit->GetNode().GetLayer());
  });
}

bool InputUtils::IsRaycastOverTag(RaycastResults results, std::string_view tag) {
  return std::ranges::any_of(
      results, [tag](const Ref<Graphic>& hit) { return hit->GetNode().Tag() == tag; });
}

Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& scrollView, const Node& child) {
  // Content moves opposite to the child's offset: with the viewport at 0, a child at y = -300 asks
  // for content at y = 300.
  const Vec2 snapped = -(scrollView.Viewport().LocalPosition() + child.LocalPosition());
  const Vec2 current = scrollView.Content().LocalPosition();
  // A view that scrolls only vertically keeps its x and takes the snapped y; a horizontal one does
  // the reverse.
  return {scrollView.Scrolls(Vertical) ? current.x : snapped.x,
          scrollView.Scrolls(Horizontal) ? current.y : snapped.y};
}

bool IsFullyHiddenFrom(const Node& rect, const Camera* camera) {
  return rect.IsActiveInHierarchy() &&
         std::ranges::all_of(rect.WorldCorners(), [camera](Vec2 corner) {
           return Screen::Get().Area().Contains(camera ? camera->WorldToScreen(corner) : corner);
         });
}

// The caller must pass the returned size back as `lastScreenSize` next time, or the same resize is
// detected again.
Vec2 Utils::RefreshRewardLayout(Vec2 lastScreenSize, float baseScale, Node& layoutToResize) {
  const Vec2 screenSize(Screen::Get().Height(), Screen::Get().Width());
  const Vec2 size = layoutToResize.Size();
  if (Distance(lastScreenSize, screenSize) > RealResizeDistance && size.y != 0) {
    // The scale follows the layout's own width over height: 600 by 400 with a base of 1 gives 1.5.
    // A height of 0 would divide by zero, hence the check above.
    layoutToResize.SetScale(baseScale * size.x / size.y);
  }
  return screenSize;
}

}  // namespace peel
