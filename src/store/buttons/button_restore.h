#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// Has the button beside it restore the player's purchases, and says how that went.
class ButtonRestore : public Component {
 public:
  /// The button hides itself unless its screen insists on it.
  explicit ButtonRestore(bool forceEnabled = false) : forceEnabled(forceEnabled) {}

  void OnClick();

  Signal<> onRestoreSuccess, onRestoreFailed;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnRestored(bool success);

  bool forceEnabled;
};

}  // namespace peel
