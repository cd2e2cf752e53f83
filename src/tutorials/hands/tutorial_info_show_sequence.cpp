/*
 * Shrinks all the parts to nothing, then starts them growing 0.15 seconds apart. Each takes 0.25
 * seconds, so neighbours overlap.
 */
#include "tutorials/hands/tutorial_info_show_sequence.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"

namespace peel {
namespace {

constexpr float ScaleInDuration = 0.25f;
constexpr float TransitionDuration = 0.15f;

}  // namespace

TutorialInfoShowSequence::TutorialInfoShowSequence(
    const std::vector<Ref<Node>>& gameObjectsSequence) {
  for (const Ref<Node>& node : gameObjectsSequence) parts.push_back({node, node->Scale()});
}

Sequence TutorialInfoShowSequence::PlaySequence() {
  TweenSequences::Initialize(showSequence, this);
  for (const Part& part : parts) {
    // Stops a growth left over from an earlier play, which would work against the reset to 0. The
    // goal is the recorded scale, so replaying halfway does no harm to it.
    KillTweens(part.node);
    part.node->SetScale(0);
    showSequence.AppendInterval(TransitionDuration).AppendCallback([part] {
      TweenShortcuts::ScaleIn(part.node, ScaleInDuration, part.scale);
    });
  }
  return showSequence;
}

void TutorialInfoShowSequence::KillSequence() { TweenSequences::Clear(showSequence); }

}  // namespace peel
