#pragma once

#include "core/kit/element.h"
#include "engine/ui/text.h"
#include "support/level_test.h"

namespace peel {

/// A test of the whole game that reads and taps what a popup shows.
class PopupTest : public LevelTest {
 protected:
  static Node& Widget(std::string_view name) {
    return ui::PartOf(World::Get().ActiveScene(), name);
  }
  static bool CanTap(std::string_view name) { return IsTappable(Widget(name)); }

  /// Taps it with a finger, then lets that much time pass. Throws when a finger could not reach it.
  void TapWidget(std::string_view name, double seconds = 0) {
    Tap(TapPointOf(Widget(name)).value());
    RunSeconds(seconds);
  }

  /// The texts that show in it, in tree order. None may be clipped.
  static std::vector<std::string> TextsIn(std::string_view name) {
    std::vector<std::string> texts;
    for (const Ref<Text>& text : Widget(name).FindAllInChildren<Text>()) {
      if (!IsShown(text->GetNode())) continue;
      EXPECT_FALSE(text->Overflows()) << text->GetNode().Path();
      texts.push_back(text->PlainText());
    }
    return texts;
  }
};

}  // namespace peel
