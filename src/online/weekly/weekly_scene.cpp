/*
 * Puts the weekly tournament's screens under the root of a menu or level scene by calling each
 * one's own add function, so scene builders need not know the single controllers.
 */
#include "online/weekly/weekly_scene.h"

#include "online/tournaments/tournament_level_ui_controller.h"
#include "online/weekly/weekly_introduction_popup_ui_controller.h"
#include "online/weekly/weekly_result_ui_controller.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"

namespace peel {

void AddWeeklyToMenu(Node& root) {
  TournamentLevelUIController::AddToMenu(root);
  WeeklyIntroductionPopupUIController::AddTo(root);
}

void AddWeeklyToLevel(Node& root) {
  WeeklyResultUIController::AddTo(root);
  WeeklyRevivePopupUIController::AddTo(root);
}

}  // namespace peel
