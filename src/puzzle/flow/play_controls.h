#pragma once

namespace peel {

class GameController;

/// Takes the level's controls away and gives them back: at the end of play, and under a popup.
namespace PlayControls {

void Stop(GameController& level);
void Resume(GameController& level);

/// During a tutorial these two leave the input as it has arranged it.
void Pause(GameController& level);
void Unpause(GameController& level);

/// Whether one of the popups that any level can open is up.
bool IsPopupShowing();

}  // namespace PlayControls
}  // namespace peel
