/*
 * Fills a level's root with its popups by handing it to each one's AddTo in turn.
 */
#include "level_ui/popups/level_popups.h"

#include "economy/welcome_gift/welcome_gift_controller.h"
#include "economy/welcome_gift/welcome_gift_ui.h"
#include "level_ui/gift/secret_gift_ui_controller.h"
#include "level_ui/popups/hard_level_popup_ui_controller.h"
#include "level_ui/popups/motivation_popup_ui.h"
#include "level_ui/popups/retry_ui_controller.h"
#include "level_ui/popups/revive_ui_controller.h"

namespace peel {

void AddPopupsToLevel(Node& root) {
  HardLevelPopupUIController::AddTo(root);
  MotivationPopupUI::AddTo(root);
  SecretGiftUIController::AddTo(root);
  // This controller is put on a plain node here rather than by an AddTo, and it is in place before
  // the gift's UI is built.
  root.AddChild("WelcomeGiftController").Add<WelcomeGiftController>();
  WelcomeGiftUI::AddTo(root);
  ReviveUIController::AddTo(root);
  RetryUIController::AddTo(root);
}

}  // namespace peel
