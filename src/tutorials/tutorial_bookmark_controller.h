#pragma once

namespace peel {

/// Introduces the bookmark.
// Not yet built: the tutorial, which nobody has therefore completed.
class TutorialBookmarkController {
 public:
  static bool IsTutorialCompleted() { return false; }
};

}  // namespace peel
