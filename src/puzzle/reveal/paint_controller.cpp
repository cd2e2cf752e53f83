/*
 * Makes growing blobs of paint and hands each to one of two masks, which have their own camera and
 * list. The brush leaves blobs in the main mask as Update sees it move; placed stickers add soft
 * blobs to either mask, with a speed and a limit from that mask's settings. The lists hold
 * references to nodes that others may destroy, so dead entries are dropped or skipped before use.
 * Cameras, brush and sprites are made in OnWake, and most calls rely on them.
 */
#include "puzzle/reveal/paint_controller.h"

#include "engine/tween/tweens.h"
#include "puzzle/board/board_look.h"
#include "puzzle/reveal/paint_brush.h"

namespace peel {
namespace {

/// Paint has soft edges, so a small mask will do, and a hundred large blobs fill it quickly.
constexpr int MaskSide = 256;
/// Sticker blobs count as being on a picture this many of its half heights from its middle.
constexpr float VerticalReach = 1.4f;

PaintCamera& AddPaintCamera(Node& parent, std::string name) {
  return parent.AddChild(std::move(name)).Add<PaintCamera>(Texture::MakeTarget(MaskSide, MaskSide));
}

// Also clears dead references out of `blobs` itself. A blob counts by its middle, however far it
// has spread. For a sprite 10 high the box is 14 high, so it reaches 7 up and down from the
// middle.
std::vector<Ref<Paint>> BlobsOn(const SpriteRenderer& area, std::vector<Ref<Paint>>& blobs) {
  std::erase_if(blobs, [](const Ref<Paint>& blob) { return !blob; });
  const Rect box = Rect::FromCenter(area.GetNode().WorldPosition(),
                                    area.GetSprite()->Size() * Vec2(1, VerticalReach));
  std::vector<Ref<Paint>> inside;
  for (const Ref<Paint>& blob : blobs) {
    if (box.Contains(blob->GetNode().WorldPosition())) inside.push_back(blob);
  }
  return inside;
}

}  // namespace

void PaintController::OnWake() {
  main.camera = AddPaintCamera(GetNode(), "paintCamera");
  nested.camera = AddPaintCamera(GetNode(), "paintNestedCamera");
  brush = GetNode().AddChild("brush").Add<PaintBrush>();
  brushBlob = BoardSprite("paint-splash");
  softBlob = BoardSprite("paint-soft");
}

void PaintController::Project(SpriteRenderer& renderer, const SpriteRenderer& target,
                              const PaintLook& start, const PaintLook& finish) const {
  SpriteUVProjector::Project(renderer, materialPaint, MaskRenderTexture(), target, start, finish);
}

// ---- The brush

void PaintController::Update() {
  const Vec2 position = brush->GetNode().WorldPosition();
  // The last position is replaced in every frame, so this is the distance of one frame and not a
  // running sum. With a `paintDistance` of 0.1, two frames of 0.06 each leave no blob.
  const float travelled = Distance(std::exchange(lastPosition, position), position);
  // The test for 0 matters when `paintDistance` is 0: a resting brush would otherwise leave a blob
  // in each frame.
  if (travelled == 0 || travelled < paintDistance) return;
  // No limit is set, so a brush blob keeps growing for as long as it exists.
  Paint& blob = AddBlob(main, brushBlob, position, GetNode());
  blob.SetScale(paintInitialScale);
  blob.SetScaleSpeed(paintScaleSpeed);
}

void PaintController::Show() { brush->Show(); }
void PaintController::Hide() { brush->Hide(); }
void PaintController::SetColor(Color color) { brush->SetColor(color); }
void PaintController::SetBrushScale(float scale) { brush->GetNode().SetScale(scale); }

void PaintController::Move(Vec2 position, float duration) {
  if (duration > 0) {
    // The brush passes through the points between, and Update paints along the way.
    TweenMove(brush, position, duration);
    return;
  }
  brush->GetNode().SetWorldPosition(position);
  // Makes the next Update see no distance, so the jump leaves no blob. It is read back from the
  // node to match exactly what Update will read.
  lastPosition = brush->GetNode().WorldPosition();
}

void PaintController::MovePath(std::vector<Vec2> path, float duration) {
  if (!path.empty()) TweenPath(brush, std::move(path), duration, PathType::CatmullRom);
}

// Multiplies the present values, so calls add up: twice 0.5 leaves a quarter. Brush and new blobs
// keep their proportion; blobs already made don't change.
void PaintController::InitializePaintScaleMultiplier(float scaleMultiplier) {
  SetBrushScale(brush->GetNode().Scale().x * scaleMultiplier);
  paintInitialScale *= scaleMultiplier;
}

void PaintController::InitializePaintScaleSpeedAndDistance(float scaleSpeed, float distance) {
  paintScaleSpeed = scaleSpeed;
  paintDistance = distance;
}

// ---- Blobs

PaintController::Spread PaintController::Spread::OverriddenBy(Spread other) const {
  // 0 means not set, field by field: {1, 3} overridden by {0, 5} gives {1, 5}. An override
  // therefore can't ask for a speed or a limit of 0.
  return {other.speed != 0 ? other.speed : speed, other.maxScale != 0 ? other.maxScale : maxScale};
}

// The blob's camera and the list it joins come from the same mask, so it is drawn and found in the
// same place. The position is in world space, whatever the parent.
Paint& PaintController::AddBlob(Mask& mask, const SpritePtr& shape, Vec2 position, Node& parent) {
  Node& node = parent.AddChild("paint");
  node.SetWorldPosition(position);
  return *mask.circles.emplace_back(node.Add<Paint>(shape, mask.camera->GetCamera()));
}

// Starts from nothing. With a speed of 1 and a limit of 3 it takes about 3 seconds to spread; the
// instant variants jump to the limit afterwards.
Paint& PaintController::AddStickerBlob(Mask& mask, Spread spread, Vec2 position, Node& parent) {
  Paint& blob = AddBlob(mask, softBlob, position, parent);
  blob.SetScale(0);
  blob.SetScaleSpeed(spread.speed);
  blob.SetMaxScale(spread.maxScale);
  return blob;
}

Paint& PaintController::PaintSticker(Vec2 position) {
  return AddStickerBlob(main, main.spread.OverriddenBy(mainOverride), position, GetNode());
}

Paint& PaintController::PaintNestedSticker(Vec2 position, Ref<Node> paintParent) {
  return AddStickerBlob(nested, nested.spread.OverriddenBy(nestedOverride), position,
                        paintParent ? *paintParent : GetNode());
}

void PaintController::ChangePaintNestedSettingsAsSameAsNormalOne() {
  // Copies the values as they are now, overrides included. Later changes to the main ones don't
  // follow, and the nested overrides still go on top.
  nested.spread = main.spread.OverriddenBy(mainOverride);
}

std::vector<Ref<Paint>> PaintController::GetPaintCirclesInsideBounds(const SpriteRenderer& area) {
  return BlobsOn(area, main.circles);
}

std::vector<Ref<Paint>> PaintController::GetPaintNestedCirclesInsideBounds(
    const SpriteRenderer& area) {
  return BlobsOn(area, nested.circles);
}

void PaintController::DestroyPaintCircles() {
  // Takes brush and sticker blobs alike. The list is emptied before the nodes are destroyed, and
  // blobs that are already gone are skipped.
  for (const Ref<Paint>& blob : std::exchange(main.circles, {})) {
    if (blob) blob->GetNode().Destroy();
  }
}

// ---- Cameras

void PaintController::SetupPaintCameraTargetRenderer(SpriteRenderer& target) {
  // The mask's camera is off until it gets a target, so blobs made earlier don't show in the mask
  // before this call.
  main.camera->SetupTargetRenderer(target);
}

void PaintController::SetupPaintNestedCameraTargetRenderer(SpriteRenderer& target) {
  nested.camera->SetupTargetRenderer(target);
}

void PaintController::SetupPaintCameraEnableSyncPosition(bool enable) {
  main.camera->SetEnableSyncPosition(enable);
}

void PaintController::ChangePaintNestedCameraPosition(Vec2 position) {
  nested.camera->ChangePosition(position);
}

void PaintController::CompleteRevealPaintCamera() { main.camera->SetRTCameraBackgroundToWhite(); }

}  // namespace peel
