#pragma once

namespace peel {

class GameController;

/// Shows a finished book as a picture to look at and to download, with nothing to play.
void ShowLevelAsPreview(GameController& level);

}  // namespace peel
