/*
 * Builds a layer with two mirrored cannons, each a popper icon with its own particle burst, and
 * animates it as a whole. Pop scales the layer in from double size, DismissPoppers slides only the
 * poppers away, and Dismiss scales the layer out and hides it. Pop begins with Cut, so it can be
 * called again while an earlier run is still moving.
 */
#include "level_ui/results/result_confetti.h"

#include "core/animation/tween_sequences.h"
#include "core/effects/sparkles.h"
#include "core/kit/containers.h"
#include "core/kit/pictures.h"
#include "engine/tween/tweens.h"

namespace peel {
namespace {

constexpr float FarScale = 2;
constexpr float PopSeconds = 0.5f;
constexpr float LeaveSeconds = 0.25f;
constexpr float PopperTravel = 300;
constexpr float PopperSize = 260;
constexpr float PopperInset = 120;
constexpr float PopperHeight = 0.36f;
constexpr float ConfettiHeight = 1000;

/// The left one. The right one is its mirror image.
ui::Element Cannon(std::string popperName, bool isRight) {
  // The sign flips both the picture and the inset: the left popper sits 120 units right of the
  // left edge, the right one 120 left of the right edge.
  const float side = isRight ? -1 : 1;
  ParticleSettings confetti = particle_presets::ConfettiBurst(ConfettiHeight);
  // Mirrored about the vertical: 180 - 88 = 92 and 180 - 45 = 135.
  confetti.direction = isRight ? FloatRange{92, 135} : FloatRange{45, 88};
  // Two cannons share the preset's burst, so each fires half.
  confetti.burst /= 2;
  const ui::Element popper = ui::Icon("party-popper", PopperSize)
                                 .Name(std::move(popperName))
                                 .At(ui::anchor::Center)
                                 .Do([side](Node& node) {
                                   node.SetScale({side, 1});
                                 });
  return ui::Stack{ui::Particles(confetti), popper}
      .Size(Vec2(PopperSize))
      .CenteredAt({isRight ? 1 : 0, PopperHeight}, {side * PopperInset, 0});
}

}  // namespace

ui::Element PartyConfetti(std::string name) {
  return ui::Stack{Cannon("popperL", false), Cannon("popperR", true)}
      .Name(std::move(name))
      .Fill()
      .Hidden()
      .Do([](Node& node) {
        auto& confetti = node.Add<ResultConfetti>();
        confetti.popperL = ui::PartOf(node, "popperL");
        confetti.popperR = ui::PartOf(node, "popperR");
      });
}

void ResultConfetti::Pop(bool withPoppers) {
  Cut();
  for (const Ref<Node>& popper : {popperL, popperR}) {
    // DismissPoppers leaves them 300 units off and hidden, so both are undone here.
    popper->SetAnchoredPosition(Vec2(0));
    popper->SetActive(withPoppers);
  }
  SetActive(true);
  // Unscaled time keeps this moving while the game's clock is slowed or stopped.
  TweenScale(this, 1, PopSeconds).From(FarScale).Ease(Ease::OutQuint).Unscaled();
}

void ResultConfetti::DismissPoppers(float delay) {
  TweenSequences::Initialize(sequence, this)
      .Insert(delay,
              TweenAnchoredMoveX(popperL, -PopperTravel, LeaveSeconds).HideOnComplete(popperL))
      .Insert(delay,
              TweenAnchoredMoveX(popperR, PopperTravel, LeaveSeconds).HideOnComplete(popperR));
}

void ResultConfetti::Dismiss(float delay) {
  TweenScale(this, FarScale, LeaveSeconds).Delay(delay).Unscaled().HideOnComplete(this);
}

void ResultConfetti::Cut() {
  // The slides move the poppers and not this node, so they are ended through the sequence.
  sequence.Kill();
  KillTweens(this);
  SetActive(false);
}

}  // namespace peel
