#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/routine/routines.h"

namespace peel {

class AdBreakController;
class Timer;

/// Shows an interstitial when the player has left the game untouched for "idleInterstitialTimer"
/// seconds: in the menu behind a short overlay, in a level as an ad break. Off while that is 0.
class IdleInterstitialAdController : public SceneSingleton<IdleInterstitialAdController> {
 public:
  static constexpr std::string_view PlacementMenu = "interstitial_idle_menu";
  static constexpr std::string_view PlacementLevel = "interstitial_idle_level";

  /// Adds it, with its timer, to "Main".
  static void AddTo(Node& root);

  /// The idle time in seconds, read afresh at every use.
  static float Duration();

  /// Arms the timer on the next frame, or pauses it while the feature is off.
  void Run();
  /// Counts the full duration again; a timer that never started stays so.
  void ResetTimer();

  bool CanShowAd() const;
  static bool CanShowAdInGame();

  void HandleAdDisplayed();
  void HandleAdClosed();
  void HandleTimeOutAdBreakUI();

 protected:
  void OnWake() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  Routine ArmRoutine();
  Routine MenuRoutine();
  void OnExpired();
  void ShowInMenu();
  void ShowInLevel();
  /// Looks again in a second.
  void RetrySoon();
  /// Has the break's end, shown or timed out, start the idle time over.
  void ResetWhenBreakEnds(AdBreakController& adBreak);
  void OnFinishedWatchingAd();

  Ref<Timer> timer;
};

}  // namespace peel
