#include "puzzle/camera/camera_controller.h"

#include <cmath>

#include "core/levels/level_metadata.h"
#include "core/util/screen_utils.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/ui/safe_area.h"
#include "puzzle/board/background.h"
#include "puzzle/camera/camera_host.h"

namespace peel {
namespace {

constexpr float SavedDepth = -20;
constexpr float DefaultStartingSize = 9;

constexpr float PixelsPerInch = 96;
constexpr float SwipeThresholdInches = 0.1f;
constexpr float ZoomPerPinchedInch = 2;
constexpr float ZoomSharePerNotch = 0.1f;

constexpr float FramingSeconds = 1;
constexpr float HideInterfaceSeconds = 0.5f;

/// How many pixels the two fingers have spread since the last frame.
float PinchSpread(const Touch& a, const Touch& b) {
  return Distance(a.position, b.position) - Distance(a.position - a.delta, b.position - b.delta);
}

}  // namespace

void CameraController::OnWake() {
  cam = GetNode().Get<Camera>();
  chosenSize = OrthoSize();
  // A window changes its shape without ever turning.
  Screen::Get().onChanged.Connect(this, &CameraController::RefitAfterScreenChange);
}

void CameraController::LateUpdate() {
  if (!HasLimits()) return;
  const int touches = Input::Get().TouchCount();
  if (touches == 1) {
    MoveCamera();
  } else {
    isZooming = touches > 1;
  }

  const float wheel = Input::Get().Wheel();
  if (wheel != 0 && isInputEnabled && !InputUtils::IsPointerOverLayer(Layer::UI())) {
    UpdateZoom(wheel * OrthoSize() * ZoomSharePerNotch);
  }
  KeepFramed();
}

// ---- The view

Vec3 CameraController::SavedPosition() const { return {Position(), SavedDepth}; }

float CameraController::OrthoSize() const { return cam->OrthographicSize(); }

void CameraController::SetOrthoSize(float size) {
  cam->SetOrthographicSize(size);
  chosenSize = size;
}

void CameraController::SetInitialCameraPositionAndZoom(const CameraData& cameraData) {
  const bool isCustom = cameraData.isCustomZoom || (host && host->ZoomOutLimit());
  zoomOutMax =
      isCustom && cameraData.zoomOutMax >= ZoomOutMin() ? cameraData.zoomOutMax : DefaultZoomOutMax;
  GetNode().SetWorldPosition(Vec2(cameraData.startingCamera));
  const float size = cameraData.startingOrthoSize;
  SetOrthoSize(size == 0 ? DefaultStartingSize : ClampSize(size));
  framed.reset();
  // The stored view was made for one shape of phone: on another it cut the page, or let the bars
  // cover its edges.
  isFramingPending = true;
}

void CameraController::LoadCameraSettings(Vec2 camPosition, float orthoSize) {
  isFramingPending = false;
  framed.reset();
  // The page's own farthest size is not known before the interface is laid out, and on a large page
  // it is beyond the default. The next update of the boundary applies it.
  const float pageSpan = boundary ? Length(boundary->Bounds().Size()) : 0;
  SetOrthoSize(Clamp(orthoSize, ZoomOutMin(), std::max(zoomOutMax, pageSpan)));
  GetNode().SetWorldPosition(camPosition);
}

// ---- Its limits

void CameraController::SetBoundaryCollider(PolygonCollider& collider) { boundary = collider; }

CameraLimits::Margins CameraController::UnsafeMargins() const {
  const Screen& screen = Screen::Get();
  const Rect safe = screen.SafeArea();
  const float banner = SafeArea::GlobalSafeAreaPadding().y;
  const float top = CameraUtils::ConvertPixelToWorldUnit(*cam, screen.Size().y - safe.max.y);
  const float bottom = CameraUtils::ConvertPixelToWorldUnit(*cam, safe.min.y + banner);
  return WithSides({.top = top + CameraLimits::Air, .bottom = bottom + CameraLimits::Air});
}

CameraLimits::Margins CameraController::WithSides(CameraLimits::Margins margins) const {
  const Rect page = boundary->Bounds();
  margins.side =
      CameraLimits::SidePadding(page, page.Height() + margins.top + margins.bottom, cam->Aspect());
  return margins;
}

Rect CameraController::PaddedPage() const {
  const CameraHost::Room room = host->InterfaceRoom();
  const float kept = room.isHiding ? 1 - Clamp01(finishedCameraEasing) : 1;
  CameraLimits::Margins margins = UnsafeMargins();
  margins.top += room.top * kept;
  margins.bottom += room.bottom * kept;
  return CameraLimits::Padded(boundary->Bounds(), WithSides(margins));
}

void CameraController::UpdateBounds() {
  range = CameraLimits::PositionRange(PaddedPage(), OrthoSize(), cam->Aspect());
}

float CameraController::FarthestSize() const {
  // The bars and the screen's edges keep their size on the screen, so the room that they take of
  // the page grows with the view. The farthest view shows the whole page between them at its own
  // size, and the air around it.
  const Rect padded = PaddedPage();
  const float page = boundary->Bounds().Height() + 2 * CameraLimits::Air;
  const float share = (padded.Height() - page) / (2 * OrthoSize());
  constexpr float MostOfTheScreen = 0.9f;
  if (share >= MostOfTheScreen) return CameraLimits::FarthestSize(padded, cam->Aspect());
  // A page wider than the screen's shape shows across it.
  const float across = (boundary->Bounds().Width() + 2 * CameraLimits::Air) / cam->Aspect() / 2;
  return std::max(page / 2 / (1 - share), across);
}

void CameraController::UpdateBoundary() {
  if (!HasLimits()) return;
  zoomOutMax = std::max(ZoomOutMin(), FarthestSize());
  if (const auto limit = host->ZoomOutLimit(); limit >= ZoomOutMin()) zoomOutMax = *limit;
  // A limit that holds the view nearer is no choice of the player's.
  cam->SetOrthographicSize(ClampSize(OrthoSize()));
  UpdateBounds();
}

void CameraController::UpdateBoundaryAndClampPosition() {
  if (!HasLimits()) return;
  UpdateBoundary();
  ClampPosition();
}

void CameraController::UpdateBoundaryAfterDelay() {
  if (!boundary) return;
  StartRoutine([](Ref<CameraController> self) -> Routine {
    co_await NextFrame();
    if (std::exchange(self->isFramingPending, false) && self->HasLimits()) {
      self->FrameWholePage();
    } else {
      self->UpdateBoundaryAndClampPosition();
    }
  }(this));
}

void CameraController::RefitAfterScreenChange() {
  // The view goes back to the size last chosen, which the framing was.
  framed.reset();
  if (!boundary) return;
  StartRoutine([](Ref<CameraController> self) -> Routine {
    co_await NextFrame();
    if (!self->HasLimits()) co_return;
    self->UpdateBoundary();
    self->cam->SetOrthographicSize(self->ClampSize(self->chosenSize));
    self->UpdateBounds();
    self->ClampPosition();
  }(this));
}

void CameraController::ClampPosition() {
  GetNode().SetWorldPosition(GetClampedPosition(Position()));
}

// ---- The player's fingers

void CameraController::SetInputEnabled(bool value) {
  isInputEnabled = value;
  if (!value) isDragging = false;
}

void CameraController::OnCameraClicked(Vec2 position) {
  if (isInputEnabled) initialScreenPosition = position;
}

void CameraController::OnCameraDragged(Vec2 position) {
  if (!isInputEnabled) return;
  if (const auto touches = Input::Get().Touches(); touches.size() == 2) {
    UpdateZoom(PinchSpread(touches[0], touches[1]) / PixelsPerInch * ZoomPerPinchedInch);
  } else if (!isDragging &&
             Distance(initialScreenPosition, position) / PixelsPerInch > SwipeThresholdInches) {
    isDragging = true;
    framed.reset();
    initialWorldPosition = cam->ScreenToWorld(position);
  }
}

void CameraController::UpdateZoom(float increment) {
  // Even at the farthest already, the player has chosen this view.
  framed.reset();
  SetOrthoSize(ClampSize(OrthoSize() - increment));
  UpdateBoundaryAndClampPosition();
}

void CameraController::MoveCamera() {
  if (isDragging) {
    const Vec2 underFinger = cam->ScreenToWorld(Input::Get().PointerPosition());
    GetNode().SetWorldPosition(Position() + initialWorldPosition - underFinger);
    UpdateBoundary();
  }
  ClampPosition();
}

// ---- Scripted moves

Tween CameraController::Glide(Vec2 target, float duration, Ease ease) {
  return TweenMove(*this, target, duration).Ease(ease);
}

Tween CameraController::Zoom(float size, float duration, Ease ease) {
  return TweenValue(this, OrthoSize(), size, duration, [this](float now) { SetOrthoSize(now); })
      .Ease(ease)
      .OnUpdate([this] { UpdateBoundaryAndClampPosition(); });
}

void CameraController::MoveCameraToTarget(Vec2 target, float duration, Ease ease,
                                          Callback<> onComplete, bool isTargetClamped) {
  const Tween glide = Glide(isTargetClamped ? GetClampedPosition(target) : target, duration, ease);
  // The limits may move while it glides (the first view is framed once the interface is laid
  // out), so a clamped glide keeps to them all the way.
  if (isTargetClamped) glide.OnUpdate([this] { ClampPosition(); });
  glide.OnStart([this] { SetInputEnabled(false); })
      .OnComplete([this, onComplete = std::move(onComplete)] {
        SetInputEnabled(true);
        onComplete();
      });
}

void CameraController::TryMoveCameraToWorldCenter(float duration) { Glide(Vec2(0), duration); }

void CameraController::TryMoveCameraToCenter(float duration) {
  Glide({0, CameraLimits::FinishedCenterY(Screen::Get().Aspect())}, duration);
}

void CameraController::ZoomToTarget(float orthoSize, float duration) {
  Zoom(orthoSize, duration, Ease::OutExpo);
}

void CameraController::SetZoomBasedOnStickerSize(Vec2 stickerSize) {
  const float size = CameraLimits::SizeForSticker(stickerSize, Screen::Get().Aspect());
  Zoom(ClampSize(size), FramingSeconds, Ease::Linear);
}

void CameraController::SetFinishedCameraBasedOnBackground(const Background& background) {
  Glide(GetClampedPosition(background.GetNode().WorldPosition()), FramingSeconds);
  const Vec2 extent = background.GetSpriteRenderer().Bounds().Size();
  SetInputEnabled(false);
  Zoom(ClampSize(std::max(extent.x, extent.y) / Screen::Get().Aspect() / 2), FramingSeconds,
       Ease::Linear);
}

void CameraController::SetCustomFinishedCameraBasedOnBackground(const Background& background,
                                                                float orthoSize, float duration) {
  Glide(background.GetNode().WorldPosition(), duration);
  SetInputEnabled(false);
  // This size may lie beyond the player's limits, so they are not worked out anew.
  Zoom(orthoSize, duration, Ease::Linear).OnUpdate([this] { ClampPosition(); });
}

// ---- The end of a level

void CameraController::SetFinishedCamera(float duration, bool onlyHideBoard) {
  HideInterface(onlyHideBoard);
  TryMoveCameraToCenter(duration);
  GiveUpInterfaceRoom(duration);
  ZoomToFarthest(duration, Ease::OutExpo);
}

void CameraController::ZoomOutEffect(float duration, bool onlyHideBoard) {
  HideInterface(onlyHideBoard);
  finishedCameraEasing = 1;
  ZoomToFarthest(duration, Ease::OutSine);
}

void CameraController::ZoomInEffect(float duration, bool onlyHideBoard) {
  HideInterface(onlyHideBoard);
  TryMoveCameraToWorldCenter(duration);
  GiveUpInterfaceRoom(duration);
  UpdateBoundary();
  Zoom(ZoomOutMin(), duration, Ease::OutExpo);
}

void CameraController::ZoomToFarthest(float duration, Ease ease) {
  KillZoomOutTween();
  UpdateBoundary();
  // The farthest size moves while the interface gives up its room, so the zoom follows it.
  const auto follow = [this, start = OrthoSize()](float progress) {
    SetOrthoSize(Lerp(start, zoomOutMax, progress));
    UpdateBoundaryAndClampPosition();
  };
  zoomOutTween = TweenValue(this, 0.0f, 1.0f, duration, follow).Ease(ease);
}

void CameraController::FrameWholePage() {
  UpdateBoundary();
  SetOrthoSize(zoomOutMax);
  UpdateBounds();
  // Between the bars, and between the margins beside the page.
  GetNode().SetWorldPosition(GetClampedPosition(PaddedPage().Center()));
  framed = {Position(), OrthoSize(), RoomShare()};
}

Vec2 CameraController::RoomShare() const {
  const CameraHost::Room room = host->InterfaceRoom();
  // The bars keep their size on the screen, so their room in the world grows with the view.
  return Vec2(room.top, room.bottom) / OrthoSize();
}

void CameraController::KeepFramed() {
  if (!framed || !HasLimits()) return;
  // Some panels are laid out, or come, a frame or more after the first framing: the milestone bar
  // of an event, the hearts.
  constexpr float Unmoved = 1e-4f;
  constexpr float SameRoom = 1e-3f;
  if (Distance(Position(), framed->position) > Unmoved ||
      std::abs(OrthoSize() - framed->size) > Unmoved || host->InterfaceRoom().isHiding) {
    // The player's, or the game's, from now on.
    framed.reset();
    return;
  }
  const Vec2 room = RoomShare();
  if (std::abs(room.x - framed->room.x) > SameRoom ||
      std::abs(room.y - framed->room.y) > SameRoom) {
    FrameWholePage();
  }
}

void CameraController::HideInterface(bool onlyHideBoard) {
  if (host) host->HideInterface(HideInterfaceSeconds, onlyHideBoard);
}

void CameraController::GiveUpInterfaceRoom(float duration) {
  const bool doesPageFit =
      boundary &&
      CameraLimits::Padded(boundary->Bounds(), UnsafeMargins()).Height() <= cam->ViewSize().y;
  if (!doesPageFit) {
    finishedCameraEasing = 1;
    return;
  }
  TweenValue(this, 0.0f, 1.0f, duration, [this](float now) {
    finishedCameraEasing = now;
  }).Ease(Ease::OutBack);
}

}  // namespace peel
