#pragma once

#include "engine/scene/component.h"

namespace peel {

class GridLayout;

/// Pushes a grid's content down while it is enabled, to leave room for the collection event's
/// banner above it.
class DadEduvodiGridSettingsUI : public Component {
 public:
  static constexpr int DefaultPaddingTop = 700;

  explicit DadEduvodiGridSettingsUI(Ref<GridLayout> gridLayoutGroup,
                                    int paddingTop = DefaultPaddingTop)
      : gridLayoutGroup(gridLayoutGroup), paddingTop(paddingTop) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<GridLayout> gridLayoutGroup;
  int paddingTop;
};

}  // namespace peel
