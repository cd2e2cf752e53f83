#pragma once

#include <functional>
#include <string>

#include "core/framework/scene_singleton.h"
#include "engine/base/json_reader.h"
#include "engine/base/signal.h"
#include "engine/tween/animation_curve.h"

namespace peel {

class LoadingPage;
class LoadingStatus;

/// The book page that turns in over the screen and away again. Every change of scene happens under
/// it, and so do the start of the game and the return from a long pause.
class LoadingController : public SceneSingleton<LoadingController> {
 public:
  /// The information line for the scenes of seasonal events.
  static constexpr const char* LongWaitText = "Please wait, this takes longer than usual";

  explicit LoadingController(const JsonReader& loading);

  /// Whether the page is on screen.
  bool IsLoading() const;

  /// Covers the screen, runs `additionalAction`, swaps the scenes and uncovers it. The action's
  /// owner may be in the old scene. A request made before the last swap has happened is dropped.
  void SceneTransition(std::string currentScene, std::string nextScene, bool unloadAssets = false,
                       Callback<> additionalAction = nullptr, float hideDelay = 0,
                       std::string informationText = {});

  /// Turns the page in, or away, and then calls `action`.
  void Show(Callback<> action, std::string informationText = {});
  void Hide(Callback<> action = nullptr, float hideDelay = 0, int hideDelayFrames = 0);

  /// Covers the screen at once and fills the bar for at least `loadingTime`, until HideResume.
  void ShowResume(float loadingTime, bool showAdMayShowText);
  void HideResume() { isHidingResume = true; }

  /// Waits for the splash screen, gives the services a limited time to pass `isCompleted`, restores
  /// a new player's cloud copy, calls back and loads the first scene.
  void Preloader(std::string nextScene, std::function<bool()> splashScreenUpdate,
                 std::function<bool()> isCompleted, Callback<> postCompleteCallback);
  /// Has the preloader load this scene instead.
  void SetNewNextScene(std::string scene) { newNextScene = std::move(scene); }

  /// Raised when a scene has been loaded, before the page turns away.
  Signal<> onSceneTransitionComplete;

 protected:
  void OnWake() override;

 private:
  /// Puts the page on screen as it is, in place of any turning away.
  void BeginCover();
  Routine ShowRoutine(Callback<> action, std::string informationText);
  Routine HideRoutine(float hideDelay, int hideDelayFrames);
  Routine TransitionRoutine(std::string currentScene, std::string nextScene, bool unloadAssets,
                            Callback<> additionalAction, float hideDelay,
                            std::string informationText);
  Routine ResumeRoutine(float loadingTime);
  Routine PreloaderRoutine(std::string nextScene, std::function<bool()> splashScreenUpdate,
                           std::function<bool()> isCompleted, Callback<> postCompleteCallback);
  void LoadAndUncover(const std::string& scene, float hideDelay);

  AnimationCurve preloaderProgressCurve;
  Ref<LoadingPage> page;
  Ref<LoadingStatus> status;
  RoutineHandle transition;
  RoutineHandle hiding;
  Callback<> onHidden;
  std::string newNextScene;
  bool isHidingResume = false;
};

}  // namespace peel
