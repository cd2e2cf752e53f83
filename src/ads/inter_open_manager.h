#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/routine/task.h"

namespace peel {

struct AdInfo;

/// Loads and shows the app-open ad, an interstitial of its own unit. The hub decides when.
class InterOpenManager {
 public:
  struct Callbacks {
    Callback<> onPreload, onShow, onFailure, onClose;
  };

  static InterOpenManager* Instance();
  /// Forgets the unit and any show, as at the start of the process.
  static void Reset() { *Instance() = {}; }

  void SetAdUnitId(std::string unit) { adUnitId = std::move(unit); }
  const std::string& AdUnitId() const { return adUnitId; }

  /// Starts listening to the mediation service. Call it once.
  void RegisterEvents();

  void LoadAd() const;
  bool IsAdAvailable() const;

  /// Shows the ad as soon as it is loaded, though not before `delay` seconds. When there can be no
  /// ad at all, none of the callbacks runs.
  void ShowAd(float delay, Callbacks callbacks);

  /// A show is running, or app-open ads are blocked until the hub allows them again.
  bool IsSuppressed() const { return isSuppressed; }
  void SetSuppressedState(bool suppressed) { isSuppressed = suppressed; }

 private:
  Routine WaitAndShow(float delay, Callbacks callbacks);
  void GiveUp(std::string_view reason, const Callback<>& onFailure);
  void OnDisplayedEvent(const AdInfo& ad);
  void OnDismissedEvent(const AdInfo& ad);

  std::string adUnitId;
  Callback<> showCallback;
  Callback<> closeCallback;
  bool isSuppressed = false;
};

}  // namespace peel
