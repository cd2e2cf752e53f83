#pragma once

namespace peel {

/// Introduces the hint.
// Not yet built: the tutorial, which nobody has therefore completed.
class TutorialHintController {
 public:
  static bool IsTutorialCompleted() { return false; }
};

}  // namespace peel
