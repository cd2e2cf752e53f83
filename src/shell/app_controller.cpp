/*
 * Runs the application's half of start-up: the save becomes ready, the preloader waits for the
 * services, and the first scene opens. ListenTo connects the hub's signals, which lead to
 * OnSecurePrefsInitialized, while OnStart attaches the lasting hooks and calls StartUp. Deleting
 * the account runs OnSecurePrefsInitialized and StartUp a second time in the same process, so
 * their steps must bear repeating. The session count in the save decides what a first run does
 * differently.
 */
#include "shell/app_controller.h"

#include <cstdlib>

#include "ads/ad_break/ad_break_controller.h"
#include "collections/city/building_controller.h"
#include "collections/city/building_money_controller.h"
#include "core/framework/spawner.h"
#include "core/interaction/vibration_controller.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "online/server_manager.h"
#include "platform/ad_mediation.h"
#include "platform/orvo_analytics.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/application/first_run.h"
#include "shell/loading/loading_controller.h"
#include "shell/loading/splash_screen.h"
#include "shell/offline/custom_offline_detection.h"
#include "shell/scene_names.h"
#include "shell/screen_orientation_controller.h"
#include "shell/tib_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/offer_group_popups.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

constexpr float ResumeCoverSeconds = 2;
constexpr float ClickPunchShare = -0.15f;
constexpr float ClickPunchSeconds = 0.2f;

// Any value but 0 means Immediate, and so does the registered default of 1.
SpawnMode RemoteSpawnMode() {
  const bool isImmediate = RemoteVars::Get<int>(AppController::RemoteVarsSpawnMode) != 0;
  return isImmediate ? SpawnMode::Immediate : SpawnMode::Normal;
}

// Handed to the preloader as a function in StartUp. All five conditions must hold at the same
// time, so one service that never gets ready keeps this false.
bool AreServicesReady() {
  const BalancyManager& liveOps = *BalancyManager::Instance();
  return AdMediation::Get().IsInitialized() && TibController::Instance()->IsRemoteConfigReady() &&
         liveOps.IsProfileReady() && liveOps.HasInitialized() &&
         ServerManager::Instance()->IsConnected();
}

void OnShouldShowInterOpenPreloader(bool show) {
  LoadingController& loading = *LoadingController::Instance();
  show ? loading.ShowResume(ResumeCoverSeconds, true) : loading.HideResume();
}

void OnButtonExClicked(Node& button) {
  VibrationController::Haptic();
  // Finishes a punch still running from the last click, so that the scale read next is the resting
  // one. Otherwise quick clicks would measure from a half-shrunk button. At a scale of 1 the punch
  // is -0.15, a brief shrink.
  CompleteTweens(button);
  PunchScale(button, button.Scale() * ClickPunchShare, ClickPunchSeconds, {.vibrato = 1})
      .Unscaled();
}

}  // namespace

AppController::AppController(const JsonReader& app, Ref<SplashScreen> splashScreen)
    : AppOptions(app), AppAds(app), chapters(ChapterTable::Load()), splashScreen(splashScreen) {}

AppController::~AppController() = default;

void AppController::ListenTo(TibController& hub) {
  hub.onSecurePrefsInitialized.Connect(this, &AppController::OnSecurePrefsInitialized);
  hub.onRemoteVarsUpdated.Connect(this, &AppController::OnRemoteVarsUpdate);
  hub.onShouldShowInterOpenPreloader.Connect(this, OnShouldShowInterOpenPreloader);
  hub.onButtonExClicked.Connect(this, OnButtonExClicked);
}

void AppController::OnWake() {
  defaultSpawner = std::make_unique<Spawner>(GetNode());
  defaultSpawner->SetAsDefault();
}

void AppController::OnSecurePrefsInitialized() {
  isZoomOutLimitEnabled = false;
  // The defaults must be registered before anything reads a remote variable, as RemoteSpawnMode
  // does right after.
  InitializeRemoteVarsDefaultValue();
  spawnMode = RemoteSpawnMode();
  chapters.AssignToModes();
  UserData::Initialize();
  DownloadController::SetupRemoteVars();
  CustomOfflineDetection::Instance()->StartMonitoring();
  BuildingMoneyController::Instance()->InitializeMoneyPacksReward();
  InitializeIAP();
  // Returning here leaves the session count and the first-run flags untouched. The account
  // deletion unloads the extra scenes before it calls this method, so that its fresh start is
  // counted.
  if (World::Get().SceneCount() > 1) {
    isEditMode = true;
    return;
  }
  // The count goes up before SessionCount is asked below, so a new save reads 1 there. A wiped
  // save reads 1 as well, which is why the deletion flag is tested too.
  WriteFirstRunFlags(SecurePrefs::AddLong(PrefsSessionCount, 1));
  // A first run may restore a cloud copy, which must not replace a purchase delivered before it.
  if (SessionCount() == 1 && !IsDeleteAccount()) IAPManager::Instance()->HoldDeliveries();
}

void AppController::OnStart() {
  // Attached here and not in StartUp, which runs again after an account deletion and would attach
  // them twice.
  AttachMilestoneTracking();
  AttachPurchaseHooks();
  ScreenOrientationController::InitializeOrientation(false);
  StartUp();
}

void AppController::StartUp() {
  ParseSubscriptionOfferRemoteVars();
  // A new player goes straight into the first book.
  LoadingController::Instance()->Preloader(SessionCount() == 1 ? scenes::Game : scenes::Menu,
                                           [splash = splashScreen] { return splash->IsFinished(); },
                                           AreServicesReady, {this, &AppController::OnPreloaded});
}

void AppController::OnPreloaded() {
  // The starting keys depend on options and flags, so they are set only after preloading, when the
  // remote configuration has had its chance to arrive.
  UserData::InitializeStartingKeys({.freeKeysDefault = FreeKeysDefault(),
                                    .isPermanentNoAdsEnabled = IsPermanentNoAdsEnabled(),
                                    .isPremiumEnabled = IsPremiumEnabled(),
                                    .isLinearFtueEnabled = IsLinearFTUEEnabled()});
  BuildingController::LoadBuildingInfo();
  // This method is also the callback of the preload that follows an account deletion, so the
  // popups are added only if they are not there yet.
  if (!OfferGroupPopupUIController::Instance()) AddOfferGroupPopups(GetNode().Root());
}

void AppController::OnRemoteVarsUpdate() {
  // Replaces whatever SetSpawnMode or ChangeSpawnMode chose before the update.
  spawnMode = RemoteSpawnMode();
  if (const Ref<AdBreakController> adBreak = AdBreakController::Instance()) adBreak->Reset();
  UpdateRemoveAdsIds();
}

int64_t AppController::SessionCount() { return SecurePrefs::GetLong(PrefsSessionCount); }

void AppController::SetSessionCount(int64_t count) {
  SecurePrefs::SetLong(PrefsSessionCount, count);
}

void AppController::ChangeSpawnMode() {
  spawnMode = spawnMode == SpawnMode::Normal ? SpawnMode::Immediate : SpawnMode::Normal;
}

void AppController::CalculateLevelsUnlock() {
  // Each finished book opens one more than the last did, up to a limit.
  constexpr int MostOpenedByOneBook = 5;
  // Starts over from the base on each call, so repeated calls do not add up. What counts is how
  // many books are finished, not which ones: none gives 2 open, one gives 2 + 2 = 4, then 7, 11
  // and 16. From the fourth finished book on, each adds 5.
  levelsUnlocked = LevelsOpenAtFirst;
  int opened = 2;
  for (int level = 1; level <= LevelMode::Normal.Chapter().LevelCount(); ++level) {
    // A score of 0 or less means the book is unfinished. Skipping it leaves the step as it was, so
    // gaps between finished books cost nothing.
    if (Level::GetScore(LevelMode::Normal, level) <= 0) continue;
    levelsUnlocked += std::min(opened++, MostOpenedByOneBook);
  }
}

void AppController::SetCityEnabled(bool) {
  OrvoAnalytics::SetSoftCurrency(UserData::TotalPowerup());
}

void AppController::TestCrash() {
  LogError("Crashing on purpose, to test crash reporting.");
  std::abort();
}

}  // namespace peel
