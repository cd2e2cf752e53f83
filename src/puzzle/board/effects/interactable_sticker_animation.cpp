/*
 * Makes a slot wiggle, sends two fading echoes of its coloured picture outward and shows a bobbing
 * arrow for as long as the component is enabled. OnEnable builds one endless sequence plus a
 * sibling node for echoes and arrow; OnDisable stops the sequence, restores the slot's pose and
 * destroys that node.
 */
#include "puzzle/board/effects/interactable_sticker_animation.h"

#include "engine/base/random.h"
#include "engine/tween/tween_graphics.h"
#include "puzzle/board/effects/nested_arrow.h"
#include "puzzle/board/sticker_piece.h"
#include "puzzle/board/sticker_slot.h"

namespace peel {
namespace {

constexpr float LoopSeconds = 4;

struct Swell {
  float scale;
  float seconds;
};
// The steps add up to 0.7 seconds and end at scale 1, so the next loop starts from rest.
constexpr Swell Wiggle[] = {{1.1f, 0.2f}, {0.99f, 0.1f}, {1.1f, 0.2f}, {1, 0.2f}};
constexpr float LeastTurn = 1;
constexpr float GreatestTurn = 5;
constexpr float TurnSeconds = 0.8f;

constexpr float EchoTimes[] = {0.6f, 1};
constexpr float EchoAlpha = 0.4f;
constexpr float EchoScale = 1.3f;
constexpr float EchoSeconds = 1;
constexpr int EchoOrdersBelow = 2;

constexpr float ArrowDip = -0.2f;
constexpr float ArrowDipSeconds = 0.25f;

}  // namespace

void InteractableStickerAnimation::OnEnable() {
  // Beside the slot, whose wiggle it must not share.
  nestedIndicatorContainer = GetNode().Parent()->AddChild("nestedIndicator");
  nestedIndicatorContainer->SetLocalPosition(GetNode().LocalPosition());

  const auto& slot = GetNode().Get<StickerSlot>();
  sequence = MakeSequence(this).Loops(Forever);
  AddWiggle();
  for (const float time : EchoTimes) AddEcho(slot, time);
  // Has to follow the wiggle and echoes: the last echo ends at 1 + 1 = 2 seconds, so 2 more are
  // appended to fill the 4-second loop.
  sequence.AppendInterval(LoopSeconds - sequence.Duration());
  AddArrow(slot);
}

void InteractableStickerAnimation::OnDisable() {
  sequence.Kill();
  // A kill in mid-wiggle would leave the slot turned or swollen, and slots rest at rotation 0 and
  // scale 1.
  GetNode().SetRotation(0);
  GetNode().SetScale(1);
  if (nestedIndicatorContainer) nestedIndicatorContainer->Destroy();
}

void InteractableStickerAnimation::AddWiggle() {
  for (const auto& [scale, seconds] : Wiggle) {
    sequence.Append(TweenScale(*this, scale, seconds).Ease(Ease::Linear));
  }
  const float degrees = Random::Shared().Range(LeastTurn, GreatestTurn);
  sequence.Insert(0, PunchRotation(*this, degrees, TurnSeconds, {.vibrato = 3}));
}

void InteractableStickerAnimation::AddEcho(const StickerSlot& slot, float startTime) {
  SpriteRenderer& echo = AddPicture(*nestedIndicatorContainer, "echo", slot.ColoredSprite(),
                                    slot.GetSortingOrder() - EchoOrdersBelow);
  echo.SetColor(Color::White().WithAlpha(0));
  const auto spread = [echo = Ref(echo)](float progress) {
    if (!echo) return;
    // Stays at 0 for the first half. At progress 0.75 it is 0.75, which leaves an alpha of 0.4 *
    // 0.25 = 0.1.
    const float fade = EvaluateEase(Ease::OutQuad, InverseLerp(0.5f, 1, progress));
    echo->GetNode().SetScale(Lerp(1.0f, EchoScale, EvaluateEase(Ease::OutQuad, progress)));
    echo->SetColor(Color::White().WithAlpha(progress > 0 ? EchoAlpha * (1 - fade) : 0));
  };
  sequence.Insert(startTime, TweenValue(this, 0.0f, 1.0f, EchoSeconds, spread).Ease(Ease::Linear));
}

void InteractableStickerAnimation::AddArrow(const StickerSlot& slot) {
  auto& arrow = nestedIndicatorContainer->AddChild("arrow").Add<NestedArrow>();
  arrow.GetNode().SetLocalPosition(slot.ArrowOffset());
  // Relative to the offset just set, and outside the sequence: 0.25 seconds down and 0.25 back,
  // independent of the 4-second loop.
  TweenLocalMoveY(arrow, ArrowDip, ArrowDipSeconds)
      .Relative()
      .Ease(Ease::Linear)
      .Loops(Forever, LoopType::Yoyo);
  if (const Ref<StickerPiece> piece = slot.GetStickerPiece()) piece->RegisterArrow(arrow);
}

}  // namespace peel
