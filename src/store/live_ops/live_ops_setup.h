#pragma once

#include "platform/game_configurations.h"

namespace peel {

/// Overwrites the remote variables with the service's record, if it holds one.
void ApplyGameConfiguration(const GameConfigurations* record);

/// Has every feature that read those variables at start-up read them again.
void SetUpConfiguredFeatures();

}  // namespace peel
