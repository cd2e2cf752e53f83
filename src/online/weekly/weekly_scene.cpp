#include "online/weekly/weekly_scene.h"

#include "online/weekly/weekly_introduction_popup_ui_controller.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"

namespace peel {

void AddWeeklyToMenu(Node& root) { WeeklyIntroductionPopupUIController::AddTo(root); }

void AddWeeklyToLevel(Node& root) { WeeklyRevivePopupUIController::AddTo(root); }

}  // namespace peel
