/*
 * Manages the sequence a component keeps in a field. Initialize and Loop go through Clear, which
 * empties the field before killing the old sequence, so the old one is gone before a new one is
 * stored.
 */
#include "core/animation/tween_sequences.h"

#include "core/animation/tween_shortcuts.h"

namespace peel::TweenSequences {

void Clear(Sequence& sequence) { std::exchange(sequence, {}).Kill(); }

Sequence& Initialize(Sequence& sequence, Ref<Object> owner) {
  Clear(sequence);
  return sequence = MakeSequence(owner).Unscaled();
}

Sequence& Loop(Sequence& sequence, Ref<Object> owner) {
  Initialize(sequence, owner).Loops(Forever).Reusable();
  return sequence;
}

Tween ElasticIn(AnyNode node, float duration, float from, bool completeTween) {
  constexpr float Amplitude = 1;
  return TweenShortcuts::ScaleIn(node, duration, from, completeTween)
      .Ease(Ease::OutElastic, Amplitude);
}

}  // namespace peel::TweenSequences
