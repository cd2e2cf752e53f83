#pragma once

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/ref.h"
#include "engine/routine/task.h"

namespace peel {

class GameController;
class StickerSlot;

/// Points at the next slot for a while, paid for from stock or by listening to an audio ad. It
/// keeps the time and chooses the target; CompassController draws them.
class CompassPowerup {
 public:
  /// In seconds, without a perk or an audio ad.
  static constexpr float PowerupCompassDuration = 15;

  explicit CompassPowerup(GameController& level) : level(level) {}

  bool IsActive() const { return isPowerupCompassActive; }
  /// The seconds left.
  float PowerupCompassTimer() const { return powerupCompassTimer; }
  /// Costs nothing while a compass runs.
  void PowerupCompass(bool decrementStack, bool byAudioAds);
  /// Runs every frame.
  void UpdateCompass();
  void OnPowerupNextStep(int stickerIndex);
  /// Has the next frame choose a target anew.
  void DropTarget();

  /// Asks for an audio ad, and runs a compass for as long as it plays. `onRequestCompleted` is told
  /// whether there was one; for another type, or while a compass runs, it is never called.
  void TryPowerupOnAdsListened(PowerupType type, Callback<bool> onRequestCompleted);
  /// Carries on with a paused audio ad, and with the compass that it pays for.
  void ResumeAudioAd();

  /// These three act on the compass on screen.
  void DisableCompass();
  void Pause();
  void Resume();

 private:
  void Aim();
  Routine AwaitAudioAdRoutine();

  GameController& level;
  Ref<StickerSlot> targetPowerupCompass;
  /// The target, or while its nested book is closed the sticker that opens it.
  Ref<StickerSlot> followed;
  float powerupCompassTimer = 0;
  bool isPowerupCompassActive = false;
  bool isPowerupCompassUsingAudioAds = false;
};

}  // namespace peel
