/*
 * Runs the hub: it loads the save and starts the services on waking, moves ads and analytics along
 * each frame, and saves when the application pauses. Two flags guard the order. SaveProgress does
 * nothing until LoadSave sets isSecurePrefsLoaded, and OnApplicationPause does nothing until
 * OnWake has finished and set isReady.
 */
#include "shell/tib_controller.h"

#include "core/interaction/vibration_controller.h"
#include "core/kit/button_ex.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "core/widgets/fade_controller.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "platform/crash_reporter.h"
#include "platform/device_info.h"
#include "platform/orvo_analytics.h"
#include "platform/publisher_service.h"
#include "shell/hub/sdk_startup.h"
#include "shell/hub/tracker.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

// Takes the action by value, so that it lives in the routine through the wait.
Routine InvokeRoutine(Callback<> action, float delay) {
  co_await WaitSeconds(delay);
  action();
}

}  // namespace

TibController::TibController(const JsonReader& hub, Parts parts)
    : HubAds(hub), HubNotifications(hub), parts(parts), saveFile(hub) {
  verboseLog = hub["verboseLog"].Bool();
  dontShowIAPPopups = hub["dontShowIAPPopups"].Bool();
}

void TibController::OnWake() {
  // A second hub switches itself off before it touches the save or connects to clicks. Its isReady
  // stays false, so it ignores pauses too.
  if (!IsInstance()) return SetEnabled(false);
  AssignAdUnits();
  LoadSave();
  Grant::SetSave({this, &TibController::SaveProgress});
  parts.sdkStartup->Launch();
  ApplyMuteSettings();
  RegisterNotificationChannel();
  EnableInput();
  Tracker::InitializeSession();
  ButtonEx::onAnyClick.Connect(this, [this](Node& button) {
    PlayClickSound();
    onButtonExClicked.Raise(button);
  });
  isReady = true;
}

void TibController::OnStart() { SubscribeToAudioAds(); }

void TibController::Update() {
  UpdateAdStart();
  // Polled, since the service finishes in its own time. OnAnalyticsReady has to make
  // IsAnalyticsReady true, or this would run again every frame.
  if (!IsAnalyticsReady() && PublisherService::Get().IsInitialized()) {
    OnAnalyticsReady();
    CheckOpenedFromNotification();
  }
  UpdateAdDisplay();
}

void TibController::OnApplicationPause(bool isPaused) {
  if (!isReady) return;
  if (isPaused) {
    // Saves at once, as the system may end a paused application without further notice.
    SaveProgress();
    PauseAds();
  } else {
    CancelScheduledNotifications();
    ResumeAds();
    CheckOpenedFromNotification();
  }
}

void TibController::LoadSave() {
  saveFile.Load();
  InitializeSecurePrefs();
  // Lets SaveProgress write from here on; earlier, it could write before the stored progress had
  // been read.
  isSecurePrefsLoaded = true;
  RegisterAdRemoteVars();
  SdkStartup::RegisterRemoteVars();
  // Counts this session before the signal, so listeners see the new number. A first run goes from
  // 0 to 1 and seeds the timer below; the next goes to 2 and does not.
  SecurePrefs::AddLong(PrefsSessionCount, 1);
  onSecurePrefsInitialized.Raise();
  if (SessionCount() == 1) SeedInterstitialStartTimer();
  ApplyDefaultAdProviderSettings();
  VerboseLog("Save Data has been loaded");
}

void TibController::SaveProgress() {
  // A grant that is giving saves once it has given all.
  if (!isSecurePrefsLoaded || Grant::IsGiving()) return;
  try {
    onBeforeSaveProgress.Raise();
  } catch (const std::exception& error) {
    // One feature's failure must not cost the progress of all the others.
    LogError("Error on onBeforeSaveProgress: {}", error.what());
    CrashReporter::Get().RecordException(error.what());
  }
  // Must come before Write for the timer to be part of this save.
  StoreInterstitialStartTimer();
  if (saveFile.Write()) onProgressSaved.Raise();
}

int64_t TibController::SessionCount() { return SecurePrefs::GetLong(PrefsSessionCount); }

void TibController::SetSessionCount(int64_t count) {
  SecurePrefs::SetLong(PrefsSessionCount, count);
}

bool TibController::IsRemoteConfigReady() const { return parts.sdkStartup->IsRemoteConfigReady(); }

bool TibController::IsAttributionReady() {
  return Instance() && Instance()->parts.sdkStartup->IsAttributionReady();
}

bool TibController::IsAnalyticsPlatformReady() const {
  return parts.sdkStartup->IsAnalyticsPlatformReady();
}

void TibController::InitializeUserID() {
  // An id that is already set wins over the device's, so the save must be loaded first.
  if (UserData::UserID().empty()) UserData::SetUserID(DeviceInfo::Get().UniqueIdentifier());
}

void TibController::TrackGameStart() {
  OrvoAnalytics::GameStart();
  VerboseLog("Game Start");
}

// Parses the three characters after the first dash. For "API-100" the dash is at 3 and the size is
// 7, so 4 passes the check and "100" is read. No dash, fewer than three characters after it, or
// text that does not parse gives 0.
int TibController::GetAndroidAPILevel() {
  constexpr size_t Digits = 3;
  const std::string system = DeviceInfo::Get().OperatingSystem();
  const size_t dash = system.find('-');
  if (dash == std::string::npos || system.size() - dash <= Digits) return 0;
  return TryParse<int>(system.substr(dash + 1, Digits)).value_or(0);
}

void TibController::FadeIn(Callback<> action, int delayInFrames) {
  parts.fade->ShowFade(std::move(action), delayInFrames);
}

void TibController::FadeOut(Callback<> action, int delayInFrames) {
  parts.fade->HideFade(std::move(action), delayInFrames);
}

void TibController::PlayClickSound() { SoundController::PlayClick(); }

// The setting is not checked here, unlike in TriggerTaptic, because VibrationController is given
// IsVibrationEnabled when the scene is built.
void TibController::Vibrate() { VibrationController::Vibrate(); }

void TibController::TriggerTaptic(float power) {
  if (IsVibrationEnabled()) hapticManager.Execute(power);
}

void TibController::Invoke(Callback<> action, float delay) {
  StartRoutine(InvokeRoutine(std::move(action), delay));
}

}  // namespace peel
