#pragma once

#include <utility>

#include "app/scenes.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/scene/world.h"
#include "shell/loading/loading_controller.h"
#include "support/services_test.h"
#include "tutorials/onboarding/on_boarding.h"

namespace peel {

/// A test that runs the whole game in its own process, so that it can call the controllers. The
/// empty `scene` of an EngineTest is gone once the game has been launched.
class GameTest : public ServicesTest {
 protected:
  ~GameTest() override { ResetSavedState(); }

  /// Wakes "Main" with the splash alone, as the window shows it first, on a JSON merge patch over
  /// the configuration. No frame has run yet.
  void ShowSplash(std::string_view configPatch = "{}") {
    World& world = World::Get();
    while (world.SceneCount() > 0) {
      world.UnloadScene(world.ActiveScene().Name());
      RunFrames();
    }
    ResetSavedState();
    Relaunch(configPatch);
    DefineScenes(ConfigWith(configPatch));
    LoadSplash();
    isSplashAlone = true;
  }

  /// Wakes "Main", with a JSON merge patch over the configuration. No frame has run yet.
  void Launch(std::string_view configPatch = "{}") {
    if (!std::exchange(isSplashAlone, false)) ShowSplash(configPatch);
    isSplashAlone = false;
    LoadMain(ConfigWith(configPatch));
    // The first book's lesson holds the first level; only the tests of lessons want it.
    if (hasLearntTheFirstBook) SecurePrefs::SetBool("TutorialBook", true);
    OnBoarding::onBoardingSwitch = playsOnBoarding;
  }

  /// Runs frames until the loading page has gone, and answers the scene that it uncovered.
  std::string RunUntilUncovered() {
    RunFrames();
    for (double waited = 0; LoadingController::Instance()->IsLoading(); waited += FrameSeconds) {
      if (waited > 60) throw std::runtime_error("The loading page never went");
      RunFrames();
    }
    return World::Get().ActiveScene().Name();
  }

  /// Whether "Main" holds the splash alone, which `Launch` then puts the rest of the game behind.
  bool isSplashAlone = false;
  /// As a player who has placed a sticker before.
  bool hasLearntTheFirstBook = true;
  /// The menu's onboarding would take the first taps of the menu; only its own tests want it.
  bool playsOnBoarding = false;

  /// As a player who has used the hint and the compass, whose lessons would hold levels 2 and 3.
  static void LearnThePowerups() {
    UserData::SetPowerupHintUsed(1);
    UserData::SetPowerupCompassUsed(1);
  }

  /// Launches, and runs until the first scene shows.
  void Boot(std::string_view configPatch = "{}") {
    Launch(configPatch);
    RunUntilUncovered();
  }
};

}  // namespace peel
