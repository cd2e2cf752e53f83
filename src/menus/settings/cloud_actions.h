#pragma once

namespace peel {

/// Each keeps the spinner over the screen until the player has read the outcome.
void SaveToCloudUnderOverlay();
void LoadFromCloudUnderOverlay();

}  // namespace peel
