#pragma once

#include "engine/tween/tweens.h"

/// Housekeeping for a component that keeps one sequence in a field.
namespace peel::TweenSequences {

/// Kills the sequence, without completing it, and empties the field.
void Clear(Sequence& sequence);
/// Replaces it with an empty one that runs on real time and ends with `owner`.
Sequence& Initialize(Sequence& sequence, Ref<Object> owner);
/// The same, looping for ever.
Sequence& Loop(Sequence& sequence, Ref<Object> owner);

/// Like `TweenShortcuts::ScaleIn`, but it wobbles to rest.
Tween ElasticIn(AnyNode node, float duration, float from = 0, bool completeTween = false);

}  // namespace peel::TweenSequences
