#pragma once

#include "platform/alerts.h"

namespace peel {

// Not yet built: the shop and its offers. Until then, whatever leads there says so.
inline void ShowShopNotice() { Alerts::Get().Show("Shop", "The shop opens soon"); }

}  // namespace peel
