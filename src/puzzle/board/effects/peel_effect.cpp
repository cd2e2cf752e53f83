#include "puzzle/board/effects/peel_effect.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/tween/tweens.h"

namespace peel {
namespace {

constexpr float MaxTurn = 40;
constexpr float MaxPeelTurn = 60;
/// Where the sheet would have rolled right off its place.
constexpr float FullTurn = 85;

/// Wider than this for its height, a sticker counts as wide.
constexpr float HorizontalThreshold = 1;
constexpr int FromLeft = 180;
constexpr int FromFoot = -90;

}  // namespace

struct PeelEffect::Motion {
  float fromTurn;
  float toTurn;
  Ease ease;
  float cueShare;  ///< How far through it calls back for the first time.
};

// Most of an animation is spent at small turns, which would bend only the picture's empty margin.
// The root keeps the curl in view for longer.
void PeelEffect::SetTurn(float turn) {
  pageFlip->SetTurn(pageFlip->FullTurn() * std::sqrt(Clamp01(turn / FullTurn)));
}

void PeelEffect::ChoosePeelAngle(Vec2 stickerSize) {
  SetPeelAngle(stickerSize.x > stickerSize.y * HorizontalThreshold ? FromLeft : FromFoot);
}

void PeelEffect::AnimatePut(std::function<void()> onComplete,
                            std::function<void()> onAlmostComplete) {
  Animate({MaxTurn, 0, Ease::OutQuart, 0.98f}, std::move(onComplete), std::move(onAlmostComplete));
}

void PeelEffect::AnimateTakeOut(std::function<void()> onComplete,
                                std::function<void()> onAlreadyStarted) {
  Animate({0, MaxPeelTurn, Ease::InQuart, 0.02f}, std::move(onComplete),
          std::move(onAlreadyStarted));
}

// The curl runs on game time and the end comes on real time, so that a pause never holds a
// placement half done.
void PeelEffect::Animate(const Motion& motion, std::function<void()> onComplete,
                         std::function<void()> onCue) {
  SetActive(true);
  SetTurn(motion.fromTurn);
  auto curl = [this, onCue, untilCue = motion.cueShare * Duration](float turn) mutable {
    SetTurn(turn);
    untilCue -= Clock::Get().DeltaTime();
    if (untilCue <= 0 && onCue) std::exchange(onCue, nullptr)();
  };
  TweenValue(this, motion.fromTurn, motion.toTurn, Duration, std::move(curl)).Ease(motion.ease);

  sequenceEffect.Kill();
  sequenceEffect =
      MakeSequence(this).Unscaled().AppendInterval(Duration).OnComplete(std::move(onComplete));
}

}  // namespace peel
