/*
 * Puts the events' window on the menu node and the floating button in the view's
 * goNewFloatingButtons container.
 */
#include "events/popups/event_popups_scene.h"

#include "events/popups/button_floating_tle.h"
#include "events/popups/tle_popup_ui_controller.h"
#include "menus/main/menu_view.h"

namespace peel {

void AddEventPopupsToMenu(Node& menu, const MenuView& view) {
  TLEPopupUIController::AddTo(menu);
  ButtonFloatingTLE::AddTo(*view.goNewFloatingButtons);
}

}  // namespace peel
