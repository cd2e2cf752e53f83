#pragma once

#include <string>

#include "engine/base/callback.h"

namespace peel {

/// The purchase button of a confirmation popup. Its colours and lettering are the theme's.
struct ConfirmationButtonSettings {
  /// "Yes" when it is empty.
  std::string label;
  Callback<> buttonCallback;
};

}  // namespace peel
