/*
 * Builds two end-of-level screens under a level's root, each on its own canvas but at one shared
 * sorting order, and gives each controller the view built into its canvas.
 */
#include "level_ui/results/results_scene.h"

#include "core/kit/containers.h"
#include "level_ui/results/result_gacha_ui.h"
#include "level_ui/results/result_ui_controller.h"

namespace peel {
namespace {

/// Above the heads-up display, and below every popup.
constexpr int SortingOrder = 50;

}  // namespace

void AddResultsToLevel(Node& root) {
  Node& classic = ui::ScreenCanvas("ResultUIController", SortingOrder).Build(root);
  classic.Add<ResultUIController>(BuildResultView(classic));
  Node& linear = ui::ScreenCanvas("ResultGachaUI", SortingOrder).Build(root);
  linear.Add<ResultGachaUI>(BuildResultGachaView(linear));
}

}  // namespace peel
