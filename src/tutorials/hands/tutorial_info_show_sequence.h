#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

/// Pops the parts of an info popup in, one after another.
class TutorialInfoShowSequence : public Component {
 public:
  /// Each part grows to the scale that it has now.
  explicit TutorialInfoShowSequence(const std::vector<Ref<Node>>& gameObjectsSequence);

  /// The sequence ends as the last part starts to appear, which is when a step appended to it runs.
  Sequence PlaySequence();
  void KillSequence();

 private:
  struct Part {
    Ref<Node> node;
    Vec2 scale;
  };

  std::vector<Part> parts;
  Sequence showSequence;
};

}  // namespace peel
