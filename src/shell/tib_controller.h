#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "engine/base/json_reader.h"
#include "engine/base/signal.h"
#include "shell/ads/hub_ads.h"
#include "shell/hub/haptic_manager.h"
#include "shell/hub/hub_log.h"
#include "shell/hub/level_reports.h"
#include "shell/hub/player_settings.h"
#include "shell/hub/remote_events.h"
#include "shell/hub/save_file.h"
#include "shell/notifications/hub_notifications.h"
#include "shell/purchases/hub_purchases.h"

namespace peel {

class FadeController;
class SdkStartup;

/// The hub between the game and the device, and the first controller to wake. Each of its concerns
/// is a base class of its own; this one orders them at start-up, in each frame and around a pause.
class TibController : public SceneSingleton<TibController>,
                      public HubLog,
                      public PlayerSettings,
                      public HubAds,
                      public HubPurchases,
                      public HubNotifications,
                      public LevelReports,
                      public RemoteEvents {
 public:
  /// The hub's own objects in the scene.
  struct Parts {
    Ref<SdkStartup> sdkStartup;
    Ref<Node> inputBlocker;
    Ref<FadeController> fade;
  };

  static constexpr std::string_view PrefsSessionCount = "session_count";

  TibController(const JsonReader& hub, Parts parts);

  /// True once the hub has finished waking.
  static bool IsReady() { return Instance() && Instance()->isReady; }

  // ---- The save

  /// Writes the whole store to disk before it returns. A failure is reported, never thrown.
  void SaveProgress();

  /// How often the save has been loaded: 1 on the very first run.
  static int64_t SessionCount();
  static void SetSessionCount(int64_t count);
  static std::string PersistentDataPath() { return SaveFile::PersistentDataPath(); }

  // ---- Outside services

  bool IsRemoteConfigReady() const;
  static bool IsAttributionReady();
  bool IsAnalyticsPlatformReady() const;
  /// Gives a player with no id the device's.
  static void InitializeUserID();
  static void TrackGameStart();
  /// 0 when the system's description names none.
  static int GetAndroidAPILevel();

  // ---- Input, fade, sound and touch

  /// A plain switch: one EnableInput undoes any number of DisableInputs.
  void DisableInput() { parts.inputBlocker->SetActive(true); }
  void EnableInput() { parts.inputBlocker->SetActive(false); }
  bool IsInputDisabled() const { return parts.inputBlocker->IsActive(); }
  bool IsInputEnabled() const { return !parts.inputBlocker->IsActive(); }

  /// Fades the screen to black, and back.
  void FadeIn(Callback<> action = nullptr, int delayInFrames = 0);
  void FadeOut(Callback<> action = nullptr, int delayInFrames = 0);

  static void PlayClickSound();
  static void Vibrate();
  void TriggerTaptic(float power);

  /// Runs `action` after `delay` seconds of game time.
  void Invoke(Callback<> action, float delay);

  // ---- Signals

  Signal<> onSecurePrefsInitialized;
  /// The moment for a feature to put what it holds in memory into the store.
  Signal<> onBeforeSaveProgress;
  /// Raised only when the save file was really written.
  Signal<> onProgressSaved;
  Signal<> onAdSdkInitialized;
  Signal<> onRemoteVarsUpdated;
  Signal<Node& /*button*/> onButtonExClicked;

 protected:
  void OnWake() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;

 private:
  void Update() override;
  void LoadSave();

  Parts parts;
  SaveFile saveFile;
  HapticManager hapticManager;
  bool isSecurePrefsLoaded = false;
  bool isReady = false;
};

}  // namespace peel
