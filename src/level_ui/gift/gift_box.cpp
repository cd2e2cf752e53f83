/*
 * Builds the box as a hidden node with a spinning rays picture behind it, then shows, wobbles and
 * hides it with tweens. PopUp and Hide both call StopMoving first, so a tween left from the last
 * move cannot go on changing the node. Taps arrive through the node's ClickableSprite, whose
 * signal OnClick hands out.
 */
#include "level_ui/gift/gift_box.h"

#include "core/animation/tween_shortcuts.h"
#include "core/interaction/clickable_sprite.h"
#include "core/kit/parts/spin.h"
#include "core/theme/art.h"
#include "core/theme/theme.h"
#include "engine/physics/polygon_collider.h"
#include "puzzle/board/board_look.h"
#include "puzzle/play/sticker_drag.h"

namespace peel {
namespace {

constexpr Vec2 BoxSize{2.6f};
constexpr Vec2 RaysSize{6.4f};
constexpr float RaysDegreesPerSecond = 40;
// Two above, since the rays take the order just below the box and must still cover the nested
// arrows.
constexpr int SortingOrder = BoardOrder::NestedArrow + 2;

constexpr float RestScale = 0.75f;
constexpr float JumpHeight = 2;
constexpr float MoveSeconds = 0.5f;
constexpr float WobbleDegrees = 9;
constexpr Shake Wobble{.randomness = 120, .fadeOut = false};

}  // namespace

GiftBox& GiftBox::Create(Node& parent) {
  Node& node = parent.AddChild("secretGiftBox");
  node.SetActive(false);

  SpriteRenderer& rays = AddPicture(node, "rays", ui::ArtSprite("rays"), SortingOrder - 1);
  rays.SetSize(RaysSize);
  rays.SetColor(ui::palette::Gold);
  rays.GetNode().Add<ui::Spin>(RaysDegreesPerSecond);
  SpriteRenderer& box = AddPicture(node, "box", ui::IconSprite("wrapped-gift"), SortingOrder);
  box.SetSize(BoxSize);

  node.Add<PolygonCollider>(Rect{-BoxSize / 2.0f, BoxSize / 2.0f});
  node.Add<ClickableSprite>(LayerMask{Layer::UI(), Layer::Named(StickerDrag::BoardLayerName)});
  return node.Add<GiftBox>(box.GetNode());
}

Signal<>& GiftBox::OnClick() const { return GetNode().Get<ClickableSprite>().onClick; }

Vec2 GiftBox::Extent() { return BoxSize * RestScale; }

void GiftBox::PopUp(Vec2 worldPosition) {
  StopMoving();
  Node& node = GetNode();
  node.SetWorldPosition(worldPosition);
  node.SetActive(true);
  TweenJump(node, worldPosition, JumpHeight, /*jumps=*/1, MoveSeconds);
  // Grows from 0.375 to 0.75 while the jump lasts.
  TweenScale(node, RestScale, MoveSeconds).From(RestScale / 2).Ease(Ease::Linear);
  // The interval is part of the loop: the box stands unshaken for 0.5 seconds, at first during the
  // jump, then shakes for 0.5, and so on until killed.
  shakeSequence =
      MakeSequence(*this)
          .AppendInterval(MoveSeconds)
          .Append(ShakeRotation(picture, WobbleDegrees, MoveSeconds, Wobble).Ease(Ease::Linear))
          .Loops(Forever);
}

void GiftBox::Hide(bool withAnim) {
  StopMoving();
  if (withAnim) {
    TweenShortcuts::ScaleOutDeactivate(*this, MoveSeconds);
  } else {
    SetActive(false);
  }
}

void GiftBox::StopMoving() {
  KillTweens(*this);
  shakeSequence.Kill();
  // A shake killed midway would leave the picture tilted.
  picture->SetRotation(0);
}

}  // namespace peel
