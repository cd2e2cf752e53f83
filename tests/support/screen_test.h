#pragma once

#include <string_view>

#include "core/kit/element.h"
#include "engine/ui/text.h"
#include "support/level_test.h"

namespace peel {

/// A test of the whole game that reads and taps the widgets below one component.
class ScreenTest : public LevelTest {
 protected:
  static bool Shows(AnyNode screen, std::string_view name) {
    return ui::PartOf(*screen, name).IsActiveInHierarchy();
  }
  static std::string TextOf(AnyNode screen, std::string_view name) {
    return ui::PartOf(*screen, name).FindInChildren<Text>(Search::IncludeInactive)->GetText();
  }
  void TapOn(AnyNode screen, std::string_view name) {
    Tap(ScreenRectOf(ui::PartOf(*screen, name)).Center());
  }
};

}  // namespace peel
