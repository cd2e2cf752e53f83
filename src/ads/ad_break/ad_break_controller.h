#pragma once

#include <string>

#include "core/enums.h"
#include "core/framework/action_queue.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class AdBreakUI;
class GameController;

/// The pause for an interstitial in the middle of a level: a countdown runs during play, and when
/// it is over and the moment is right the page dims, says how much is left, and an ad follows.
/// No-ads and membership offers go before or after some breaks.
class AdBreakController : public SceneSingleton<AdBreakController> {
 public:
  static constexpr int KeyRewardAmount = 0;
  /// After the overlay's scale-in.
  static constexpr float ShowInterstitialAdDelay = 1.5f;
  static constexpr float ShowInterstitialAudioAdDelay = 1.5f;
  /// An interstitial that has not shown by then is not waited for.
  static constexpr float TimeoutSeconds = 3;

  static void AddTo(Node& root);

  explicit AdBreakController(Ref<AdBreakUI> adBreakUI) : adBreakUI(adBreakUI) {}

  bool IsShowing() const { return isShowing; }
  bool IsListening() const { return isListening; }
  bool IsPaused() const { return isPaused; }
  Ref<AdBreakUI> Overlay() const { return adBreakUI; }
  /// These three act on the countdown to the next break.
  void Pause() { isPaused = true; }
  void Unpause() { isPaused = false; }
  void Reset();
  /// Starts the run's breaks and membership offers over.
  static void ResetAdBreak();

  void ShowAdBreakUI(bool isForceToShowInterstitialOnly, const std::string& customAdPlacement,
                     bool giveKey);
  void StartTimeout();
  void StopTimeout() { startTimer = false; }
  void HandleAdDisplayed() { StopTimeout(); }
  void HideAdBreakUI();
  void MotivationPopupButtonAction_OnClicked();
  void OnFinishedWatchingAd(bool giveKey);
  void OnFinishedListeningAd();
  void OnFailedListeningAd();

  static SubscriptionMembership SubscriptionOfferType();
  static float ShowAdBreakTimer() { return showAdBreakTimer; }
  static int AdBreakCounter() { return adBreakCounter; }

  /// Assigned, not added, by whoever needs them.
  Callback<> onShowAdBreak, onHideAdBreak, onTimeOutAdBreak;

  /// The step of the target cadence; saturates rather than overflows.
  static int AdvanceTarget(int target, int step);

 private:
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool isPaused) override;

  void SetLastPlacedStickersCount();
  void TryShowAdBreak();
  bool CanShowAd() const;
  bool IsAudioBreakPossible() const;
  bool AudioLimitAllows() const;
  Routine InterstitialBreak(std::string placement, bool giveKey, bool isPollAudio);
  Routine AudioBreak();
  Routine ResetNextFrame();

  // The offers that go with a break
  void PlainBreak();
  void PauseLevel();
  void UnpauseLevel();
  void OfferRemoveAds();
  void OfferReminder();
  void OfferSubscription();
  void AdvanceSubscriptionTarget();

  float adsTimeout = 0;
  bool startTimer = false;
  ActionQueue actionOfferRemoveAds;
  ActionQueue actionOfferSubscription;
  Ref<AdBreakUI> adBreakUI;
  bool isShowing = false;
  bool isListening = false;
  bool isPaused = false;
  int lastPlacedStickersCount = 0;
  bool hasSetUp = false;
  /// The audio service's last answer, which a later break goes by.
  static inline bool isAudioAdAvailable = false;

  static inline float showAdBreakTimer = 0;
  static inline int adBreakCounter = 0;
  static inline int adBreakSubscriptionCounter = 0;
  static inline int successfulAudioAdBreakCounter = 0;
  static inline int targetOfferSubscriptionCounter = 0;
  static inline int subscriptionOfferTargetIndex = 0;
  static inline int subscriptionOfferTypeTargetIndex = 0;
  static inline bool hasInitSubsOffer = false;
  static inline bool hasShowRemoveAds = false;
};

}  // namespace peel
