#pragma once

#include "core/save/secure_prefs.h"

namespace peel {

/// Gives a free hint to a player who seems stuck.
// Not yet built: the popup.
class GettingStuckPopupController {
 public:
  static bool HasReceivedHint() { return SecurePrefs::GetBool("PrefsHasShownGettingStuckPopup"); }
};

}  // namespace peel
