#pragma once

#include "engine/scene/component.h"

namespace peel {

/// Gives the GridLayoutGroup beside it as many columns as suit the way the screen is held.
class ResponsiveGridLayout : public Component {
 public:
  explicit ResponsiveGridLayout(int portraitConstraintCount = 2, int landscapeConstraintCount = 3,
                                bool isLeftMiddleCentered = false)
      : isLeftMiddleCentered(isLeftMiddleCentered),
        portraitConstraintCount(portraitConstraintCount),
        landscapeConstraintCount(landscapeConstraintCount) {}

  void SetGridLayoutColumn();

 private:
  // At the wake rather than the start, so that the columns are right before a list is scrolled.
  void OnWake() override;

  bool isLeftMiddleCentered;
  int portraitConstraintCount;
  int landscapeConstraintCount;
};

}  // namespace peel
