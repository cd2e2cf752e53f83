#include "shell/loading/loading_controller.h"

#include "engine/assets/assets.h"
#include "engine/base/faults.h"
#include "engine/render/gpu/texture_memory.h"
#include "engine/render/graphics.h"
#include "engine/routine/waits.h"
#include "engine/scene/world.h"
#include "shell/loading/loading_page.h"
#include "shell/loading/loading_status.h"
#include "shell/loading/preloader.h"
#include "shell/scene_names.h"
#include "shell/screen_orientation_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

/// The menu lays its lists out during its first frames.
constexpr int MenuSettleFrames = 3;
constexpr const char* BannerPlacement = "default";

AnimationCurve ReadCurve(const JsonReader& list) {
  std::vector<AnimationCurve::Key> keys;
  for (const JsonReader& key : list.Items()) {
    const float slope = key["slope"].Float();
    keys.push_back({key["time"].Float(0, 1), key["value"].Float(0, 1), slope, slope});
  }
  return AnimationCurve(std::move(keys));
}

}  // namespace

LoadingController::LoadingController(const JsonReader& loading)
    : preloaderProgressCurve(ReadCurve(loading["preloaderProgressCurve"])) {}

void LoadingController::OnWake() {
  page = GetNode().Get<LoadingPage>();
  status = LoadingStatus::Build(page->GetCanvas());
}

bool LoadingController::IsLoading() const { return page && page->IsInUse(); }

void LoadingController::BeginCover() {
  hiding.Stop();
  ScreenOrientationController::LockCurrentOrientation();
  page->Use();
  onHidden.CallOnce();
}

void LoadingController::Show(Callback<> action, std::string informationText) {
  StartRoutine(ShowRoutine(std::move(action), std::move(informationText)));
}

Routine LoadingController::ShowRoutine(Callback<> action, std::string informationText) {
  BeginCover();
  co_await page->TurnIn();
  if (!informationText.empty()) co_await status->ShowInformation(std::move(informationText));
  // The player must not be left under the page because the action failed.
  Guarded("the loading screen's action", action);
}

void LoadingController::Hide(Callback<> action, float hideDelay, int hideDelayFrames) {
  status->FadeOutBar();
  BeginCover();
  page->LieFlat();
  onHidden = std::move(action);
  hiding = StartRoutine(HideRoutine(hideDelay, hideDelayFrames));
}

Routine LoadingController::HideRoutine(float hideDelay, int hideDelayFrames) {
  co_await WaitFrames(hideDelayFrames);
  co_await page->TurnAway().Delay(hideDelay).OnStart([this] { status->HideInformation(); });
  page->PutAway();
  ScreenOrientationController::UnlockCurrentOrientation();
  onHidden.CallOnce();
}

void LoadingController::SceneTransition(std::string currentScene, std::string nextScene,
                                        bool unloadAssets, Callback<> additionalAction,
                                        float hideDelay, std::string informationText) {
  if (transition.IsRunning()) return;
  status->HideBar();
  transition = StartRoutine(TransitionRoutine(std::move(currentScene), std::move(nextScene),
                                              unloadAssets, std::move(additionalAction), hideDelay,
                                              std::move(informationText)));
}

Routine LoadingController::TransitionRoutine(std::string currentScene, std::string nextScene,
                                             bool unloadAssets, Callback<> additionalAction,
                                             float hideDelay, std::string informationText) {
  co_await ShowRoutine(std::move(additionalAction), std::move(informationText));
  World::Get().UnloadScene(currentScene);
  // The scene goes at the start of the next frame, and its objects, with what they hold of the
  // assets, at the end of it.
  co_await WaitFrames(2);
  if (unloadAssets) Assets::Get().ReleaseUnused();
  // What the scene that was left drew would otherwise stay on the GPU while its assets are kept;
  // the next one draws under the cover first, which uploads what it needs.
  Graphics::Get().ReleaseUndrawnPictures();
  LoadAndUncover(nextScene, hideDelay);
}

void LoadingController::LoadAndUncover(const std::string& scene, float hideDelay) {
  // A scene may ask to be left as soon as it wakes, as a level that fails to load does.
  transition = {};
  World& world = World::Get();
  Guarded("a scene's loading", [&] { world.LoadScene(scene); });
  // What the loading read and unpacked on the way has gone, and the scene before it with its
  // assets.
  ReturnFreedMemory();
  if (world.SceneCount() == 1 && scene != scenes::Menu) return LoadAndUncover(scenes::Menu, 0);
  if (!transition.IsRunning())
    Hide(nullptr, hideDelay, scene == scenes::Menu ? MenuSettleFrames : 0);
  onSceneTransitionComplete.Raise();
}

void LoadingController::ShowResume(float loadingTime, bool showAdMayShowText) {
  if (IsLoading()) return;
  ScreenOrientationController::InitializeOrientation(true);
  BeginCover();
  page->LieFlat();
  TibController::Instance()->HideBanner(BannerPlacement);
  status->ShowBar(showAdMayShowText ? "Ad may show while we load..." : "");
  isHidingResume = false;
  StartRoutine(ResumeRoutine(loadingTime));
}

Routine LoadingController::ResumeRoutine(float loadingTime) {
  co_await status->FillAlong(preloaderProgressCurve, loadingTime);
  co_await WaitUntil([this] { return isHidingResume && !transition.IsRunning(); });
  co_await status->FillToEnd();
  Hide({this, [] { TibController::Instance()->ShowBanner(BannerPlacement); }});
}

void LoadingController::Preloader(std::string nextScene, std::function<bool()> splashScreenUpdate,
                                  std::function<bool()> isCompleted,
                                  Callback<> postCompleteCallback) {
  BeginCover();
  page->LieFlat();
  status->ShowBar("Loading...");
  RestartRoutine(transition,
                 PreloaderRoutine(std::move(nextScene), std::move(splashScreenUpdate),
                                  std::move(isCompleted), std::move(postCompleteCallback)));
}

Routine LoadingController::PreloaderRoutine(std::string nextScene,
                                            std::function<bool()> splashScreenUpdate,
                                            std::function<bool()> isCompleted,
                                            Callback<> postCompleteCallback) {
  co_await WaitUntil(std::move(splashScreenUpdate));
  const bool wasRestored =
      co_await Preload(status.Get(), preloaderProgressCurve, std::move(isCompleted));
  if (wasRestored) newNextScene = scenes::Menu;
  Guarded("the end of the preloader", postCompleteCallback);
  co_await status->FillToEnd();
  if (IsAdventLevelDue()) nextScene = scenes::GameTree;
  if (!newNextScene.empty()) nextScene = std::exchange(newNextScene, {});
  LoadAndUncover(nextScene, 0);
}

}  // namespace peel
