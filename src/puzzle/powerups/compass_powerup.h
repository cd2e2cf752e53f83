#pragma once

namespace peel {

class GameController;

/// Points at the next slot for a while, paid for from stock or by listening to an audio ad.
// Not yet built: every operation here gives the neutral answer.
class CompassPowerup {
 public:
  explicit CompassPowerup(GameController& /*level*/) {}

  bool IsActive() const { return false; }
  void PowerupCompass(bool /*decrementStack*/, bool /*byAudioAds*/) {}
  /// Runs every frame.
  void UpdateCompass() {}
  void OnPowerupNextStep(int /*stickerIndex*/) {}
  /// Has the next frame choose a target anew.
  void DropTarget() {}
  /// Carries on with a paused audio ad, and with the compass that it pays for.
  void ResumeAudioAd() {}

  /// These three act on the compass on screen.
  void DisableCompass() {}
  void Pause() {}
  void Resume() {}
};

}  // namespace peel
