#include "events/advent/advent_tree_ui.h"

#include "core/kit/kit.h"
#include "economy/counters/currency_panels.h"
#include "events/advent/advent_calendar_ui.h"
#include "events/advent/advent_floating_ui.h"
#include "events/advent/milestones/milestone_ui.h"
#include "events/advent/tree/game_controller_tree.h"
#include "level_ui/hud/hud_canvases.h"
#include "level_ui/in_game_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

/// Below the level's top bar, on the left, where nothing else of the tree's stands.
constexpr Vec2 ButtonOffset{24, -216};

}  // namespace

Ref<AdventFloatingUI> AddAdventUIToTree(Node& root) {
  Ref<AdventFloatingUI> button;
  ScreenCanvas(
      "AdventFloatingCanvas", HudCanvases::SortingIndex,
      {InSafeArea(
          {AdventFloating("adventFloatingUI").At(anchor::TopLeft, ButtonOffset).Into(button)})})
      .Build(root);
  // The stars of a right placement fly to the tree on the button.
  auto& stars = button->GetNode().Add<PanelStarCurrency>();
  stars.marker = button->RectIcon();
  stars.image = button->RectIcon()->Get<Image>();
  button->onClick.Connect(button.Get(), [] {
    if (const auto hud = InGameUIController::Instance()) hud->ButtonAdvent_OnClick();
  });
  const AdventCalendarUI& calendar = AdventCalendarUI::AddTo(root, button);
  button->SetMilestoneCheckpointUIs(calendar.MilestoneBar()->MilestoneCheckPoints());
  if (auto* tree = root.FindInChildren<GameControllerTree>(Search::IncludeInactive)) {
    tree->SetAdventFloatingUI(button);
  }
  return button;
}

}  // namespace peel
