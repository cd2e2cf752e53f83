/*
 * Builds one page of shared widgets and effects, sets them going together and saves a screenshot
 * while they move and another after they have come to rest. Showcase only describes the page; its
 * nodes exist once Build has run, and the test then finds each component by its type. The
 * automatic check is that no text overflows in either state. How the page looks is left to whoever
 * opens the two pictures.
 */
#include "core/currency/currency_counter.h"
#include "core/currency/currency_effect_controller.h"
#include "core/effects/grayscale_modifier.h"
#include "core/effects/idle_animations.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/tmp_outline_modifier.h"
#include "core/effects/ui_flash.h"
#include "core/kit/kit.h"
#include "core/widgets/bubbles/bubble_ui.h"
#include "core/widgets/bubbles/menu_tab_bubble_ui.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "core/widgets/layout/force_rebuild_layout.h"
#include "core/widgets/layout/grid_layout_group_ex.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "core/widgets/progress_bar_ui.h"
#include "core/widgets/text/text_character_scale.h"
#include "core/widgets/text/warp_text.h"
#include "engine/render/graphics.h"
#include "support/ui_test.h"

namespace peel {
namespace {

// Gives the counter a fixed balance of 1250, so the page needs no saved currency. The type also
// serves to find this counter in the scene later.
struct Coins : PanelCurrency {
  std::string_view CurrencyId() const override { return "Money"; }
  int64_t GetCurrentValue() const override { return 1250; }
};

/// The shared widgets and effects on one page, as a view would use them.
ui::Element Showcase() {
  using namespace ui;
  // Repeat passes each cell its index, which is ignored here since all the prizes look alike.
  const auto prize = [](int) { return RewardCell(IconSprite("star"), "x1"); };
  const auto button = [](std::string label) {
    return ColorButton("button", std::move(label), tone::Green, "coin").Size(360, 140);
  };
  // Offsets count from the anchor, so {-30, -30} at the top right moves the counter inwards. Add
  // attaches a component to the element it follows, while With places a child on it, as the bubble
  // on the heart.
  return ScreenCanvas(
      "Showcase", 0,
      {Backdrop(palette::Mist),
       CurrencyCounter<Coins>("coins", "coin").At(anchor::TopRight, {-30, -30}),
       Column{
           LightLabel("Welcome to the city!", style::Display)
               .Add<WarpText>()
               .Add<TextCharacterScale>()
               .Add<TMPOutlineModifier>(),
           Row{button("Shine").Add<ImageShineEffect>(
                   ShineOptions{.playOnAwake = true, .interval = 0}),
               button("Grey").Add<GrayscaleModifier>(), button("Flash").Add<UIFlash>()},
           Row{Icon("wrapped-gift", 160).Add<ShakeAnimation>(),
               Icon("red-heart", 160)
                   .Add<PunchAnimation>()
                   .With(TimedBubble("bubble").At(anchor::Top))},
           CountBar("count"),
           PercentBar("percent", tone::Orange),
           Grid(4, RewardCellSize, Repeat(5, prize)).Add<GridLayoutGroupEx>(4),
           RecyclingList("list", Horizontal, prize(0), RewardCellSize.x)
               .Size(1100, RewardCellSize.y),
       }
           .Add<ForceRebuildLayout>(),
       Icon("locked")
           .At(anchor::BottomRight, {-70, 40})
           .With(TabBubble("hint", "Unlocks at level 12"))});
}

class WidgetShowcase : public UiTest {
 protected:
  // Returns the first component of that type below the scene. It dereferences the search result
  // unchecked, so the page must contain one; where several exist, as with the progress bars,
  // FindAllInChildren is used instead.
  template <class T>
  T& The() {
    return *scene.FindInChildren<T>();
  }
  void Review(const std::string& name) {
    for (const auto& text : scene.FindAllInChildren<Text>()) {
      // The path of the node is added to a failure, since many texts are checked in one loop.
      EXPECT_FALSE(text->Overflows()) << text->GetNode().Path();
    }
    files.Write(BuildPath("gallery/" + name + ".png"), Graphics::Get().Screenshot().EncodePng());
  }
};

TEST_F(WidgetShowcase, EverythingPlaysTogetherAndNoTextIsClipped) {
  Showcase().Build(scene);
  // The tooltip and the currency effects are not part of the page and are added to the scene
  // separately.
  scene.AddChild("tooltip").Add<UITooltip>().Show("You don't have enough money!");
  // The coins start near a corner and take the counter found by its type as their target, so the
  // page has to be built before this call.
  AddCurrencyEffects(scene).SpawnCurrency(120, {120, 130}, The<Coins>(),
                                          {.spreadMultiplier = 5,
                                           .showText = true,
                                           .information = "Bonus",
                                           .positionModifier = {0, -120}});
  // The callback is set before the row count, so rows bound by SetRowCount already receive their
  // number. It must set the whole content of an item, because the 1000 rows share a few nodes that
  // still carry the text of an earlier row.
  The<RecyclingListView>().itemCallback = {
      &scene,
      [](Node& item, int row) { item.FindInChildren<Text>()->SetText(std::to_string(row)); }};
  The<RecyclingListView>().SetRowCount(1000);
  The<TMPOutlineModifier>().SetOutlineColor(ui::tone::Plum.outline);
  The<WarpText>().Warp();
  // StartScale only makes the routine; the component has to start it for the letters to move.
  The<TextCharacterScale>().StartRoutine(The<TextCharacterScale>().StartScale());
  The<GrayscaleModifier>().Apply();
  The<UIFlash>().Flash({}, {.insertAt = 0.4f, .intensity = 0.7f});
  The<ShakeAnimation>().Play();
  The<PunchAnimation>().Play();
  The<BubbleUI>().Show("Tap me!");
  The<MenuTabBubbleUI>().Show();
  // 7 of 16 is 43.75 %, which the percent bar cuts to 43%, while the other bar shows the count.
  for (const auto& bar : scene.FindAllInChildren<ProgressBarUI>()) bar->SetProgress(7, 16);

  // Half a second catches the effects in motion. After four more the timed bubble has closed, so
  // the second picture shows the page without it.
  RunSeconds(0.5);
  Review("Widgets-playing");
  RunSeconds(4);
  Review("Widgets-settled");
}

}  // namespace
}  // namespace peel
