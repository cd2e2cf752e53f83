#pragma once

#include "platform/event_data.h"

namespace peel {

/// The diagnostics that go with a support conversation: versions, and who the player is.
EventData GetSupportFeedbackConfig();

}  // namespace peel
