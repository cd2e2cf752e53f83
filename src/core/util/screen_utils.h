#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"

// Questions about where things are on the screen. Screen points are pixels from the bottom left.
namespace peel {

class Camera;
class Canvas;
class Graphic;
class ScrollView;

namespace VectorUtils {

/// Through the main camera.
Vec2 ToScreenPoint(Vec2 worldPosition);
Vec2 ToWorldPoint(Vec2 screenPosition);

}  // namespace VectorUtils

namespace CameraUtils {

float ConvertPixelToWorldUnit(const Camera& camera, float pixelSize);
float ConvertWorldUnitToPixel(const Camera& camera, float worldUnitSize);

/// The screen point of a world position. Given a canvas that is no overlay, it is instead in that
/// canvas's units, from its centre.
Vec2 ConvertToScreenPoint(const Camera& camera, Vec2 worldPosition, const Canvas* canvas);

}  // namespace CameraUtils

/// Whether any interface element that takes touches, covered or not, lies under a point.
namespace InputUtils {

bool IsPointerOverLayer(LayerMask layers);
bool IsPointerOverLayer(std::string_view layerName);
bool IsCustomPointerOverLayer(LayerMask layers, Vec2 screenPosition);
bool IsCustomPointerOverLayer(std::string_view layerName, Vec2 screenPosition);
bool IsPointerOverTag(std::string_view tag);

/// The elements under a point, the topmost first. They last only until the next pointer test.
using RaycastResults = std::span<const Ref<Graphic>>;
RaycastResults GetEventSystemRaycastResults();
RaycastResults GetCustomEventSystemRaycastResults(Vec2 screenPosition);
bool IsRaycastOverLayer(RaycastResults results, LayerMask layers);
bool IsRaycastOverTag(RaycastResults results, std::string_view tag);

}  // namespace InputUtils

/// The content position that brings one of the content's children into view. It moves along the one
/// axis that the view scrolls on.
Vec2 GetSnapToPositionToBringChildIntoView(const ScrollView& scrollView, const Node& child);

/// Despite its name, true when the node is active and wholly ON the screen; the shop relies on
/// that. With no camera the node's world is in pixels, as on an overlay canvas.
bool IsFullyHiddenFrom(const Node& rect, const Camera* camera);

namespace Utils {

/// Rescales a reward layout when the screen has really changed size. Answers the screen's size, as
/// (height, width), to be passed back as `lastScreenSize`.
Vec2 RefreshRewardLayout(Vec2 lastScreenSize, float baseScale, Node& layoutToResize);

}  // namespace Utils

}  // namespace peel
