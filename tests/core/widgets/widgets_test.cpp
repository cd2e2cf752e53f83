/*
 * Drives tabs, lists, grids, bubbles, tooltips, text effects, windows and the fade curtain through
 * simulated time. Most tests build a small piece of UI below root, run frames or seconds and then
 * read positions, alpha or active flags. Layout results are valid only after RunFrames, and timed
 * checks are placed shortly before and after the moment a state should change.
 */
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/widgets/bubbles/bubble_ui.h"
#include "core/widgets/bubbles/menu_tab_bubble_ui.h"
#include "core/widgets/bubbles/ui_tooltip.h"
#include "core/widgets/fade_controller.h"
#include "core/widgets/layout/grid_layout_group.h"
#include "core/widgets/layout/grid_layout_group_ex.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "core/widgets/progress_bar_ui.h"
#include "core/widgets/tab_controller.h"
#include "core/widgets/text/text_character_scale.h"
#include "core/widgets/text/warp_text.h"
#include "core/widgets/windows/window_manager.h"
#include "engine/base/clock.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace peel {
namespace {

using Widgets = UiTest;

// Works as a tab's indicator or as its content, and remembers only which of the two calls came
// last.
template <class Base>
struct Lamp : Base {
  void Select() override { isLit = true; }
  void Deselect() override { isLit = false; }
  bool isLit = false;
};

TEST_F(Widgets, ALockedTabCannotBeSelectedUntilEveryLockIsGone) {
  auto& home = scene.Add<Lamp<TabIndicator>>();
  auto& city = scene.Add<Lamp<TabContent>>();
  // The first page has no content, which is allowed; the second has both parts.
  TabController& tabs = scene.Add<TabController>(
      std::vector<TabData>{{home, nullptr}, {scene.Add<Lamp<TabIndicator>>(), city}});
  int selections = 0;
  tabs.onSelected.Connect(&tabs, [&selections](TabIndicator&) { ++selections; });
  // Before Initialize a selection is ignored and reports nothing.
  tabs.SelectPage(0);
  EXPECT_EQ(selections, 0);

  tabs.Initialize();
  tabs.SelectPage(0);
  // Selecting the open page again is reported too, so these two calls make the count of 2 checked
  // below.
  tabs.SelectPage(0);
  // Locks are counted: two were added and one removed, so the page is still locked and
  // SelectPage(1) changes nothing.
  tabs.AddForcedLockedTabContent(city);
  tabs.AddForcedLockedTabContent(city);
  tabs.RemoveForcedLockedTabContent(city);
  tabs.SelectPage(1);
  EXPECT_EQ(selections, 2);
  EXPECT_TRUE(home.isLit && !city.isLit);

  tabs.RemoveForcedLockedTabContent(city);
  tabs.SelectPage(1);
  EXPECT_TRUE(!home.isLit && city.isLit);
}

TEST_F(Widgets, AListRebindsOnlyTheRowsThatEnter) {
  for (const Axis axis : {Horizontal, Vertical}) {
    // Items of 280 with a gap of 20 take 300 each, so a view of 1000 shows parts of at most five.
    // Six nodes serve all 100 rows.
    Node& node = ui::RecyclingList("list", axis, ui::Stack().Size(280, 280), 280, 20)
                     .Size(1000, 1000)
                     .Build(root);
    RecyclingListView& list = node.Get<RecyclingListView>();
    std::vector<int> bound;
    list.itemCallback = {&list, [&bound](Node&, int row) { bound.push_back(row); }};
    list.SetRowCount(100);
    EXPECT_EQ(node.Child(0).ChildCount(), 6);
    // A new horizontal list has its last row at hand, a vertical one its first.
    EXPECT_TRUE(list.GetRowItem(axis == Horizontal ? 99 : 0));

    list.ScrollToRow(50);
    RunFrames(2);
    EXPECT_TRUE(IsNear(MiddleOf(list.GetRowItem(50)), MiddleOf(node), 6));
    bound.clear();
    list.ScrollToRow(52);
    RunFrames(2);
    list.ScrollToRow(51);
    RunFrames(2);
    // Around row 50 the nodes hold 47 to 52. Moving to 52 needs 49 to 54, so 53 and 54 are bound;
    // going back to 51 needs 48 to 53, so only 48 is. Rows that stay are not bound again.
    EXPECT_EQ(bound, (std::vector{53, 54, 48}));

    bound.clear();
    // Updating the count binds every row in place again, even if the number is the same, and keeps
    // the scroll position.
    list.UpdateRowCount(100);
    EXPECT_EQ(bound, (std::vector{48, 49, 50, 51, 52, 53}));
    list.Clear();
    for (const auto& item : node.Child(0).Children()) EXPECT_FALSE(item->IsActive());
    // The callback refers to bound, which ends with this round, so the list has to be gone before
    // that.
    node.DestroyNow();
  }
}

TEST_F(Widgets, AGridBalancesItsColumnsAndCentresItsLastRow) {
  // Five cells become 3 + 2 rather than 4 + 1, while ten stay 4 + 4 + 2. Two cells fit into one
  // row and leave the maximum as it is, and a maximum of 0 still gives one column.
  for (const auto [count, most, columns] :
       {std::array{7, 4, 4}, {10, 4, 4}, {5, 4, 3}, {2, 4, 4}, {3, 0, 1}}) {
    EXPECT_EQ(BalancedColumnCount(count, most), columns);
  }
  Node& grid = ui::Grid(4, Vec2(100)).Add<GridLayoutGroupEx>(4).Build(root);
  for (int cell = 0; cell < 5; ++cell) grid.AddChild("cell");
  RunFrames();
  // Five cells fill a row of three and one of two. The two lie evenly around the middle column, so
  // their x values add up to twice that of cell 1.
  EXPECT_NEAR(MiddleOf(grid.Child(3)).x + MiddleOf(grid.Child(4)).x, 2 * MiddleOf(grid.Child(1)).x,
              0.1);
}

TEST_F(Widgets, ALeftFilledGridStaysCentredAsItShrinks) {
  auto& grid = Box<GridLayoutGroup>(root, {1000, 400}, Vec2(0), Vec2(100), Vec2(20));
  grid.SetAlignment(ChildAlignment::MiddleLeft);
  grid.SetConstraint(GridConstraint::FixedColumns, 3);
  grid.SetGridPaddingLeftMiddleCenter(true);
  const Node& cell = grid.GetNode().AddChild("cell");
  for (const float width : {1000.0f, 500.0f}) {
    grid.GetNode().SetSize({width, 400});
    RunFrames();
    // Three columns of 100 with two gaps of 20 are 340 wide, so the first cell's centre is at -170
    // + 50 = -120. The space for all three is reserved though only one cell exists, and the width
    // of the parent does not matter.
    EXPECT_EQ(cell.LocalPosition().x, -120);
    EXPECT_EQ(grid.Measure(Horizontal).min, 340);
  }
}

TEST_F(Widgets, ProgressIsTruncatedAndATargetOfZeroIsNoProgress) {
  const ProgressBarUI& bar = ui::PercentBar("bar").Build(root).Get<ProgressBarUI>();
  // 99.9 % is cut to 99%, so 100% never shows before the target is reached. A target of 0 gives 0%
  // instead of a division by zero.
  for (const auto& [current, target, text] :
       {std::tuple{1.0f, 3.0f, "33%"}, {999, 1000, "99%"}, {5, 0, "0%"}}) {
    bar.SetProgress(current, target);
    EXPECT_EQ(bar.textPercentage->GetText(), text);
  }
}

TEST_F(Widgets, ABubbleShownAgainStartsItsTimeAfresh) {
  Node& node = ui::TimedBubble("bubble").Build(root);
  node.Get<BubbleUI>().Show("One");
  RunSeconds(2);
  node.Get<BubbleUI>().Show("Two");
  // This is 4.6 seconds after the first Show but only 2.6 after the second. The bubble is still
  // open, so the first timer no longer counts.
  RunSeconds(2.6);
  EXPECT_TRUE(node.Child(0).IsActive());
  EXPECT_EQ(node.Child(0).Scale(), Vec2(1));
  RunSeconds(0.3);
  EXPECT_FALSE(node.Child(0).IsActive());
}

TEST_F(Widgets, ATabBubbleKeepsOffTheEdgeAndOutlivesAnEarlierHide) {
  Ref<MenuTabBubbleUI> bubble;
  // Into fills the reference when Build runs, so bubble may be used only afterwards.
  ui::Stack{ui::TabBubble("hint", "Unlocks at level 12", 1).Into(bubble)}
      .Size(200, 200)
      .At(ui::anchor::BottomRight)
      .Build(root);
  const Node& tile = ui::PartOf(bubble->GetNode(), "bubble");
  for (int round = 0; round < 2; ++round) {
    // Hiding directly before showing checks that the earlier hide cannot close the new bubble. The
    // second round repeats this on a bubble that has already run its course.
    bubble->Hide();
    bubble->Show();
    RunSeconds(1);
    ASSERT_TRUE(IsVisibleOnScreen(tile));
    // In the corner the bubble would reach past the screen, so it is moved in until 25 units
    // remain at the right.
    EXPECT_NEAR(ScreenRectOf(tile).max.x, ScreenWidth - 25, 0.1);
    RunSeconds(0.5);
    EXPECT_FALSE(tile.IsActiveInHierarchy());
  }
}

TEST_F(Widgets, ATooltipWaitsRisesAndFades) {
  UITooltip& tooltip = scene.AddChild("tooltip").Add<UITooltip>();
  // The group is inactive while no tooltip shows, so the search has to include inactive nodes.
  const auto& group = *tooltip.GetNode().FindInChildren<CanvasGroup>(Search::IncludeInactive);
  bool isDone = false;
  // It starts at -50 and rises by 50, which is why it ends at zero. The checks at 0.45, 1.35 and
  // 2.55 seconds find it still waiting, fully visible, and finished with its callback called.
  tooltip.Show("Hello", {0, -50}, 50, 0.1f, 1, 1, 0.5f, {&tooltip, [&isDone] { isDone = true; }});
  RunSeconds(0.45);
  EXPECT_EQ(group.Alpha(), 0);
  RunSeconds(0.9);
  EXPECT_EQ(group.Alpha(), 1);
  RunSeconds(1.2);
  EXPECT_EQ(group.GetNode().LocalPosition(), Vec2(0));
  EXPECT_TRUE(isDone && !group.IsActive());
}

TEST_F(Widgets, CharactersEndInTheirWarpedPlacesEvenAfterARestart) {
  Node& node = ui::Title("Welcome").Add<WarpText>().Add<TextCharacterScale>().Build(root);
  Text& text = node.Get<Text>();
  node.Get<WarpText>().Warp();
  // Copied, since the effect changes the quads afterwards. This is the place the letter has to
  // return to.
  const GlyphQuad warped = text.Quads()[3];
  auto& effect = node.Get<TextCharacterScale>();
  RoutineHandle run;
  for (int round = 0; round < 2; ++round) {
    // The second round stops the first run halfway through the handle it shares. Letters must then
    // grow to their warped places and not to the half-scaled ones that run left behind.
    effect.RestartRoutine(run, effect.StartScale());
    RunSeconds(0.15);
    EXPECT_EQ(text.Quads().back().alpha, 0);
  }
  RunSeconds(1);
  EXPECT_TRUE(IsNear(text.Quads()[3].corners[0], warped.corners[0]));
  EXPECT_EQ(text.Quads().back().alpha, 1);
}

struct Shop : WindowSingleton<Shop> {};

TEST_F(Widgets, WindowsStackAndSingleOnesLoadOnce) {
  Templates::Get().Register("UI/Window/Info", [](Node& node) {
    node.Add<WindowSingletonMarker>();
    node.Add<Window>().allCanvas = {node.Add<Canvas>(), Canvas::Lift(node.AddChild("top"), 5)};
  });
  Templates::Get().Register("UI/Window/Shop",
                            [](Node& node) { node.Add<Shop>().allCanvas = {node.Add<Canvas>()}; });
  std::vector<Ref<Window>> loaded;
  // The list is filled by reference, so it has to outlive the loads, which complete in RunFrames.
  const Callback<Window&> keep(&scene, [&loaded](Window& window) { loaded.emplace_back(window); });
  for (const char* name : {"Info", "Info", "Missing", "Shop", "Shop"}) {
    WindowManager::LoadWindow(name, keep);
  }
  // No window is up before a frame has run, and 101 is where the stack begins. The lifted canvas
  // of Info gets 101 + 5 = 106, and Shop follows at 107.
  EXPECT_EQ(WindowManager::GetHighestSortOrder(), 101);
  RunFrames();
  // Three callbacks came from five loads. The marker stops the second Info before it loads, and
  // Missing has no template. The second Shop does load and is reported, but it is destroyed
  // because an instance exists, so its reference is empty.
  ASSERT_EQ(loaded.size(), 3u);
  EXPECT_EQ(loaded[0]->allCanvas[1]->SortingOrder(), 106);
  EXPECT_EQ(loaded[1]->allCanvas[0]->SortingOrder(), 107);
  EXPECT_EQ(Shop::Instance(), loaded[1]);
  EXPECT_FALSE(loaded[2]);

  // Unloading makes room for another Info. It goes above Shop at 108 and does not take its old
  // place again.
  WindowManager::UnloadWindow(loaded[0]);
  WindowManager::LoadWindow("Info", keep);
  RunFrames();
  EXPECT_FALSE(loaded[0]);
  EXPECT_EQ(loaded.at(3)->allCanvas[0]->SortingOrder(), 108);
}

TEST_F(Widgets, AGridAlignsItsLastLineOnlyInLandscape) {
  auto& grid = Box<GridLayoutGroup>(root, {1000, 400}, Vec2(0), Vec2(100), Vec2(20));
  grid.SetAlignment(ChildAlignment::MiddleCenter);
  grid.SetConstraint(GridConstraint::FixedColumns, 3);
  for (int cell = 0; cell < 4; ++cell) grid.GetNode().AddChild("cell");
  RunFrames();
  // The fourth cell is alone in its row and stays under the first column, at -120. With the sides
  // of the screen swapped it is centred at 0.
  EXPECT_EQ(grid.GetNode().Child(3).LocalPosition().x, -120);
  Screen::Get().Resize(ScreenHeight, ScreenWidth);
  RunFrames(2);
  EXPECT_EQ(grid.GetNode().Child(3).LocalPosition().x, 0);
}

TEST_F(Widgets, TheCurtainFadesInAPauseAndDropsTheActionOfAnInterruptedFade) {
  CanvasGroup& group = Box<CanvasGroup>(root, Vec2(100));
  group.SetActive(false);
  FadeController& curtain = group.GetNode().Add<FadeController>();
  std::string calls;
  const auto note = [&](char name) {
    return Callback<>(&scene, [&calls, name] { calls += name; });
  };
  // Stops game time, so the fades have to run on unscaled time.
  Clock::Get().SetTimeScale(0);

  // The group is already hidden, so this call does nothing and a is never noted. The second
  // ShowFade finds a fade in the same direction running and is ignored, which leaves b to be
  // called at its end.
  curtain.HideFade(note('a'));
  curtain.ShowFade(note('b'));
  curtain.ShowFade(note('c'));
  RunSeconds(0.3);
  EXPECT_EQ(group.Alpha(), 1);

  curtain.HideFade(note('d'));
  RunSeconds(0.1);
  // Turning round drops d and goes on from the current alpha. About 0.6 remains after 0.1 seconds,
  // with no jump back to 0. The next HideFade drops e in the same way, so only b and f are ever
  // called.
  curtain.ShowFade(note('e'));
  EXPECT_NEAR(group.Alpha(), 0.6f, 0.1f);
  curtain.HideFade(note('f'));
  RunSeconds(0.4);
  EXPECT_EQ(calls, "bf");
  EXPECT_FALSE(curtain.IsActive());
}

}  // namespace
}  // namespace peel
