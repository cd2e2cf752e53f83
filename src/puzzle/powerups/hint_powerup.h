#pragma once

#include "engine/routine/task.h"
#include "engine/tween/tween.h"

namespace peel {

class GameController;
class ParticleSystem;
class StickerSlot;

/// Lights the slot of the first card, and takes the camera there. A hint lasts until its sticker is
/// placed, and there is at most one.
class HintPowerup {
 public:
  explicit HintPowerup(GameController& level) : level(level) {}

  bool IsActive() const { return static_cast<bool>(targetPowerupHint); }
  /// Costs nothing while a hint shows, or when no card is open.
  void PowerupHint(bool decrementStack);
  /// The slot of the first open card, or empty.
  Ref<StickerSlot> GetNextTargetPowerupHint() const;
  bool IsAllActiveStickersUIFilled() const { return !GetNextTargetPowerupHint(); }
  /// Ends the hint when this was its sticker.
  void OnPowerupNextStep(int stickerIndex);

 private:
  void Present(StickerSlot& target);
  void GlideTo(const StickerSlot& slot, std::function<void()> onArrival) const;
  Routine OpenTargetBookRoutine(int triggerIndex);
  void Highlight(StickerSlot& target, bool isNested);
  void PlayHintSparkParticle(const StickerSlot& target, bool isNested);
  void PlayHintReverseAnimation(const StickerSlot& target);

  GameController& level;
  Ref<StickerSlot> targetPowerupHint;
  Ref<ParticleSystem> particleHintSparks;
  Sequence sequenceReversePowerupHint;
};

}  // namespace peel
