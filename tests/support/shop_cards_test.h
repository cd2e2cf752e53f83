#pragma once

#include "core/kit/kit.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "engine/scene/world.h"
#include "support/screen_test.h"

namespace peel {

/// The whole game, booted into its first level, with the shop's soft-currency cards placed on a
/// canvas of their own beneath the confirmation popups.
class ShopCardsTest : public ScreenTest {
 protected:
  ShopCardsTest() { Boot(); }

  /// Builds it on the test's canvas and answers its node.
  Node& Place(const ui::Element& card) {
    if (!canvas) {
      canvas =
          ui::ScreenCanvas("TestShopCanvas", CanvasOrder, {}).Build(World::Get().ActiveScene());
    }
    Node& node = card.At(ui::anchor::Center).Build(*canvas);
    RunFrames();
    return node;
  }

  static void SetKeys(int64_t keys) {
    UserData::ConsumeKeys(UserData::Keys());
    UserData::AddKeys(keys);
  }

  /// The words that the tooltip floats, or none while it shows none.
  static std::string Tooltip() {
    Node& tooltip = UITooltip::Instance()->GetNode();
    const auto texts = tooltip.FindAllInChildren<Text>(Search::IncludeInactive);
    return texts.empty() || !IsShown(texts[0]->GetNode()) ? "" : texts[0]->GetText();
  }

  static constexpr int CanvasOrder = 200;
  Ref<Node> canvas;
};

}  // namespace peel
