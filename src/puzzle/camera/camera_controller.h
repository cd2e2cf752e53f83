#pragma once

#include <optional>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"
#include "puzzle/camera/camera_limits.h"

namespace peel {

class Background;
class Camera;
class CameraHost;
class PolygonCollider;
struct CameraData;

/// Looks at the page for the player, who pans with one finger and zooms with two or the wheel, and
/// for the game, which glides and zooms to what matters. The view stays on the page, but for the
/// room that the interface takes. It shares its node with the Camera.
class CameraController : public SceneSingleton<CameraController> {
 public:
  static constexpr float DefaultZoomOutMin = 3;
  static constexpr float DefaultZoomOutMax = 15;
  /// The size at which things that keep their size on screen have scale 1.
  static constexpr float RealOrthoSize = 12;

  /// Until it has a host and a boundary, the camera keeps the limits that it has.
  void SetHost(Ref<CameraHost> newHost) { host = newHost; }

  // ---- The view

  Vec2 Position() const { return GetNode().WorldPosition(); }
  /// The position as saved records hold it.
  Vec3 SavedPosition() const;
  float OrthoSize() const;
  float ZoomOutMin() const { return DefaultZoomOutMin; }
  float ZoomOutMax() const { return zoomOutMax; }
  float GetDifferentCameraSizeToScale() const { return OrthoSize() / RealOrthoSize; }

  /// The level's start view. Once the interface has been laid out, the next update of the
  /// boundary after a delay frames the whole page between the bars, unless a saved view came.
  /// Until the view moves, a panel whose room arrives later frames it again.
  void SetInitialCameraPositionAndZoom(const CameraData& cameraData);
  void LoadCameraSettings(Vec2 camPosition, float orthoSize);

  // ---- Its limits

  void SetBoundaryCollider(PolygonCollider& collider);
  Ref<PolygonCollider> Boundary() const { return boundary; }
  /// Works out the farthest size and the range of positions, and keeps the size within them.
  void UpdateBoundary();
  void UpdateBoundaryAndClampPosition();
  /// The same next frame, when the interface has been laid out.
  void UpdateBoundaryAfterDelay();
  /// The same after the screen has changed its shape, and the view goes back to the size that was
  /// last chosen, as far as the new limits allow.
  void RefitAfterScreenChange();
  /// The page with the room of the interface and the screen's edges, and the air beside it: all
  /// that the camera may ever show.
  Rect PaddedPage() const;
  Vec2 GetClampedPosition(Vec2 position) const { return CameraLimits::ClampInto(range, position); }
  void ClampPosition();

  // ---- The player's fingers, in screen pixels

  bool IsInputEnabled() const { return isInputEnabled; }
  void SetInputEnabled(bool value);
  bool IsDragging() const { return isDragging; }
  /// From a pinch until every finger has lifted.
  bool IsZooming() const { return isZooming; }

  void OnCameraClicked(Vec2 position);
  void OnCameraDragged(Vec2 position);
  void OnCameraReleased(Vec2 /*position*/) { isDragging = false; }
  /// Zooms in by `increment`.
  void UpdateZoom(float increment);

  // ---- Scripted moves

  /// Input is off for the length of the glide.
  void MoveCameraToTarget(Vec2 target, float duration, Ease ease, Callback<> onComplete,
                          bool isTargetClamped);
  void TryMoveCameraToWorldCenter(float duration);
  void TryMoveCameraToCenter(float duration);
  void ZoomToTarget(float orthoSize, float duration);
  void ZoomOut(float duration) { ZoomToTarget(zoomOutMax, duration); }
  void SetZoomBasedOnStickerSize(Vec2 stickerSize);

  /// These two frame one picture of the page, and leave input off for the caller to turn on.
  void SetFinishedCameraBasedOnBackground(const Background& background);
  void SetCustomFinishedCameraBasedOnBackground(const Background& background, float orthoSize,
                                                float duration);

  // ---- The end of a level. Each first sends the interface away.

  void SetFinishedCamera(float duration, bool onlyHideBoard);
  void ZoomOutEffect(float duration, bool onlyHideBoard);
  void ZoomInEffect(float duration, bool onlyHideBoard);
  void KillZoomOutTween() { zoomOutTween.Kill(); }

 private:
  void OnWake() override;
  void LateUpdate() override;

  bool HasLimits() const { return host && boundary; }
  CameraLimits::Margins UnsafeMargins() const;
  /// Sets the air beside the page for the margins above and below it.
  CameraLimits::Margins WithSides(CameraLimits::Margins margins) const;
  void UpdateBounds();
  float FarthestSize() const;
  float ClampSize(float size) const { return Clamp(size, ZoomOutMin(), zoomOutMax); }
  void SetOrthoSize(float size);
  void MoveCamera();

  Tween Glide(Vec2 target, float duration, Ease ease = Ease::OutExpo);
  Tween Zoom(float size, float duration, Ease ease);
  void ZoomToFarthest(float duration, Ease ease);
  void FrameWholePage();
  /// Of the interface's room above and below the page, per unit of size.
  Vec2 RoomShare() const;
  /// Frames the page again when the room of the interface has changed under a view that nothing
  /// has moved since it was framed.
  void KeepFramed();
  void HideInterface(bool onlyHideBoard);
  void GiveUpInterfaceRoom(float duration);

  Ref<Camera> cam;
  Ref<CameraHost> host;
  Ref<PolygonCollider> boundary;
  Rect range;
  float zoomOutMax = DefaultZoomOutMax;
  /// How much of the interface's room has been given up, from 0 to 1.
  float finishedCameraEasing = 0;
  Tween zoomOutTween;
  /// The size that the player or the game last chose. A wide window holds the view nearer, and
  /// turning it back must not leave the player there.
  float chosenSize = 0;
  /// The start view waits for the interface, which leaves the page its room.
  bool isFramingPending = false;
  /// The start view as it was framed, and the share of the screen that the interface then took
  /// above and below the page; empty once the view has moved.
  struct FramedView {
    Vec2 position;
    float size = 0;
    Vec2 room;
  };
  std::optional<FramedView> framed;

  Vec2 initialScreenPosition{0};
  Vec2 initialWorldPosition{0};
  bool isInputEnabled = true;
  bool isDragging = false;
  bool isZooming = false;
};

}  // namespace peel
