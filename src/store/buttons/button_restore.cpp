/*
 * Passes a tap on to the purchase manager's restore, then shows an alert and raises the signal
 * that matches the result.
 */
#include "store/buttons/button_restore.h"

#include "engine/ui/controls/button.h"
#include "platform/alerts.h"
#include "store/purchasing/iap_manager.h"

namespace peel {

void ButtonRestore::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, &ButtonRestore::OnClick);
}

void ButtonRestore::OnEnable() {
  // This runs at each enabling, so activating the node from outside does not keep it in view
  // unless forceEnabled is set.
  if (!forceEnabled) SetActive(false);
}

void ButtonRestore::OnClick() {
  IAPManager::Instance()->Restore({this, &ButtonRestore::OnRestored});
}

void ButtonRestore::OnRestored(bool success) {
  Alerts::Get().Show("Restore", success ? "Transactions restored successfully!"
                                        : "Failed to restore transactions");
  (success ? onRestoreSuccess : onRestoreFailed).Raise();
}

}  // namespace peel
