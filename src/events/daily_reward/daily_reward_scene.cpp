/*
 * Adds the popup to the menu's root first and then, on a node of its own, the controller that is
 * given the rewards' JSON table.
 */
#include "events/daily_reward/daily_reward_scene.h"

#include "engine/base/json_reader.h"
#include "engine/scene/node.h"
#include "events/daily_reward/daily_reward_controller.h"
#include "events/daily_reward/daily_reward_ui_controller.h"

namespace peel {

void AddDailyRewardToMenu(Node& root) {
  DailyRewardUIController::AddTo(root);
  root.AddChild("DailyRewardController")
      .Add<DailyRewardController>(JsonReader::LoadContent("events/daily_rewards.json"));
}

}  // namespace peel
