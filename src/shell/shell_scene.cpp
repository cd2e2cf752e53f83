/*
 * Builds the lasting nodes of the "Main" scene in code and hands each its section of the config.
 * AddSplashToMain has to run first, because AddShellToMain finds the splash by name and passes it
 * to AppController. The hub is created before AppController, which listens to it, and the
 * remaining controllers follow as children of the same root.
 */
#include "shell/shell_scene.h"

#include "core/interaction/vibration_controller.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "core/widgets/fade_controller.h"
#include "engine/render/camera.h"
#include "menus/main/main_menu_ui_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/hub/sdk_startup.h"
#include "shell/in_app_review_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/loading/loading_overlay_controller.h"
#include "shell/loading/loading_page.h"
#include "shell/loading/splash_screen.h"
#include "shell/notifications/push_notification_controller.h"
#include "shell/offline/custom_offline_detection.h"
#include "shell/offline/offline_settings.h"
#include "shell/screen_orientation_controller.h"
#include "shell/sorting_orders.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float MainCameraSize = 12;

// Builds the parts before the controller, since TibController receives them in its constructor and
// launches sdkStartup as it wakes.
TibController& AddHub(Node& root, const JsonReader& config) {
  Node& node = root.AddChild("TibController");
  TibController::Parts parts{.sdkStartup = node.Add<SdkStartup>(config)};
  parts.inputBlocker =
      ui::ScreenCanvas("inputBlocker", sorting::InputBlocker).Add<Touchable>().Build(node);
  // Starts hidden and is shown through TibController::FadeIn. Its order of 9400 puts it over the
  // input blocker at 9100 and under the splash at 9500.
  ui::ScreenCanvas("fade", sorting::Fade, {ui::Backdrop(Color::Black())})
      .Add<CanvasGroup>()
      .Add<FadeController>()
      .Into(parts.fade)
      .Hidden()
      .Build(node);
  return node.Add<TibController>(config, parts);
}

void AddLoadingScreens(Node& root, const JsonReader& config) {
  Node& node = root.AddChild("LoadingController");
  node.Add<LoadingPage>();
  node.Add<LoadingController>(config);
  root.AddChild("LoadingOverlayController").Add<LoadingOverlayController>();
}

void AddOfflineWall(Node& root, const JsonReader& config) {
  Node& node = root.AddChild("CustomOfflineDetection");
  node.Add<OrvoOfflineDetectionSettingsProvider>(config);
  node.Add<CustomOfflineDetection>();
}

void ConnectPlayerData() {
  // Runs at each question, so the answer follows the scene. The order matters: a running game
  // answers first, then the menu, and AppController only when neither exists.
  UserData::Hooks().isLinearFtueEnabled = [] {
    if (GameController::Instance()) return GameController::IsLinearFTUEEnabledOnStart();
    if (MainMenuUIController::Instance()) return MenuSnapshots::IsLinearFTUEEnabledOnStart();
    return AppController::IsLinearFTUEEnabled();
  };
  UserData::Hooks().isWeeklyLeaderboardEnabled = AppController::IsWeeklyLeaderboardEnabled;
}

}  // namespace

void AddSplashToMain(Node& root) { root.AddChild("SplashScreen").Add<SplashScreen>(); }

void AddShellToMain(Node& root, const JsonReader& config) {
  // Comes before the hub, so that the hooks are in place for whatever asks for player data while
  // the save loads.
  ConnectPlayerData();
  TibController& hub = AddHub(root, config["hub"]);
  // The name must match the one that AddSplashToMain gives the node.
  SplashScreen& splash = root.FindChild("SplashScreen")->Get<SplashScreen>();
  root.AddChild("AppController").Add<AppController>(config["app"], splash).ListenTo(hub);

  // A scene that brings a camera of its own takes over from this one.
  root.AddChild("MainCamera").Add<Camera>(MainCameraSize).SetBackgroundColor(ui::palette::Paper);
  root.AddChild("ScreenOrientationController").Add<ScreenOrientationController>();
  AddLoadingScreens(root, config["loading"]);
  AddOfflineWall(root, config["offline"]);
  root.AddChild("SoundController").Add<SoundController>();
  // Passes the function itself and not its result, so the setting can be asked for later, after
  // the player has changed it.
  root.AddChild("VibrationController").Add<VibrationController>(TibController::IsVibrationEnabled);
  root.AddChild("PushNotificationController")
      .Add<PushNotificationController>(config["notifications"]);
  // Reads its switch from the "app" section; it has no section of its own.
  root.AddChild("InAppReviewController")
      .Add<InAppReviewController>(config["app"]["runRequestReview"].Bool());
}

}  // namespace peel
