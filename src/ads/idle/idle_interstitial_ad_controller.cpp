/*
 * Runs one countdown that a held pointer starts over and that leads to an interstitial when it
 * runs out. Run arms it after each scene transition; OnExpired then takes the menu or the level
 * path, and each of them either starts an ad or tries again in a second. The ends of an ad, an
 * overlay or a break lead back to ResetTimer, which restores the full length. That length is read
 * anew each time, so a changed remote value takes effect at the next reset.
 */
#include "ads/idle/idle_interstitial_ad_controller.h"

#include <algorithm>

#include "ads/ad_break/ad_break_controller.h"
#include "ads/ad_break/ad_break_ui.h"
#include "collections/collection_event_popup_ui_helper.h"
#include "core/interaction/timer.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/player/level_records.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/widgets/progress_bar_ui.h"
#include "engine/base/math.h"
#include "engine/input/input.h"
#include "menus/main/main_menu_ui_controller.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/application/app_remote_vars.h"
#include "shell/loading/loading_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float RetrySeconds = 1;
/// The menu's overlay shows this long before the interstitial is asked for.
constexpr float MenuAdDelaySeconds = 1.75f;
/// And stays this much longer, whether or not the interstitial came.
constexpr float MenuOverlaySeconds = 1.25f;
/// Above everything a player sees, since only a developer asks for it.
constexpr int ProgressBarSortingOrder = 20'000;
constexpr Vec2 ProgressBarSize{480, 48};

/// The menu's ad-break overlay, while the menu is up.
Ref<AdBreakUI> MenuOverlay() {
  const Ref<MainMenuUIController> menu = MainMenuUIController::Instance();
  return menu ? menu->GetAdBreakUI() : Ref<AdBreakUI>();
}

void HideMenuOverlay() {
  if (const Ref<AdBreakUI> overlay = MenuOverlay()) overlay->Hide();
}

bool IsMenuOverlayShown() {
  const Ref<AdBreakUI> overlay = MenuOverlay();
  return overlay && overlay->IsShown();
}

}  // namespace

void IdleInterstitialAdController::AddTo(Node& root) {
  Node& node = root.AddChild("IdleInterstitialAdController");
  // The timer and the bar go on the node before the controller, whose OnWake looks both up.
  node.Add<Timer>();
  ui::ScreenCanvas("progressBar", ProgressBarSortingOrder,
                   {ui::InSafeArea({ui::PercentBar("progressBarUI")
                                        .Size(ProgressBarSize)
                                        .CenteredAt(ui::anchor::Top, {0, -120})})})
      .Build(node);
  node.Add<IdleInterstitialAdController>();
}

float IdleInterstitialAdController::Duration() {
  return static_cast<float>(RemoteVars::Get<int>(AppRemoteVars::RemoteVarsIdleInterstitialTimer));
}

void IdleInterstitialAdController::OnWake() {
  timer = GetNode().Get<Timer>();
  timer->onStopped.Connect(this, &IdleInterstitialAdController::OnExpired);
  timer->onTicked.Connect(
      this, [this](float current) { progressBarUI->SetProgress(current, Duration()); });
  progressBarUI = ui::PartOf(GetNode(), "progressBarUI").Get<ProgressBarUI>();
  // The bar starts hidden and appears only when the cheat asks for it.
  Cheat_OnToggleIdleInterstitial(false);
  LoadingController::Instance()->onSceneTransitionComplete.Connect(
      this, &IdleInterstitialAdController::Run);
}

void IdleInterstitialAdController::Run() { StartRoutine(ArmRoutine()); }

Routine IdleInterstitialAdController::ArmRoutine() {
  co_await NextFrame();
  if (Duration() <= 0) {
    timer->PauseTick();
    co_return;
  }
  timer->SetDuration(Duration());
  timer->Initialize();
  timer->StartTick();
}

void IdleInterstitialAdController::ResetTimer() {
  if (Duration() <= 0) return;
  // RetrySoon may have left the timer at one second, so the full length is set again before the
  // restart.
  timer->SetDuration(Duration());
  timer->RestartTick();
}

void IdleInterstitialAdController::Update() {
  // This holds on every frame of a press, so a long drag counts as activity and the idle time
  // starts at its release.
  if (Input::Get().PointerHeld()) ResetTimer();
}

void IdleInterstitialAdController::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    timer->PauseTick();
  } else if (Duration() > 0) {
    timer->ResumeTick();
  }
}

// The length is tested again here because the remote value may have dropped to 0 since the timer
// was armed.
bool IdleInterstitialAdController::CanShowAd() const {
  const TibController& hub = *TibController::Instance();
  return Duration() > 0 && hub.IsInterstitialAdAvailable() &&
         !AppController::Instance()->HideAdbreak() && !hub.HasRemoveAds() &&
         !AppController::IsSubscriptionEnabled() && !TibController::IsInterAdUnitCooldown() &&
         !LoadingController::Instance()->IsLoading();
}

bool IdleInterstitialAdController::CanShowAdInGame() {
  const Ref<GameController> game = GameController::Instance();
  return game && !game->HasSimulationCompleted();
}

// The menu is looked for first. With neither the menu nor a level up, nothing is started again
// here, and the countdown waits for the next Run or reset.
void IdleInterstitialAdController::OnExpired() {
  if (MainMenuUIController::Instance()) {
    ShowInMenu();
  } else if (GameController::Instance()) {
    ShowInLevel();
  }
}

void IdleInterstitialAdController::RetrySoon() {
  timer->SetDuration(RetrySeconds);
  timer->RestartTick();
}

// TakeTurnIfFree stands last in the condition because a success takes the turn: tested earlier, it
// could claim one for an ad that cannot be shown.
void IdleInterstitialAdController::ShowInMenu() {
  // The overlay is one of the popups that the menu opens by itself: it takes a turn that is free
  // at once, or looks again in a second, since a player who has put a popup away is not idle.
  if (!CanShowAd() || LoadingController::Instance()->IsLoading() ||
      !CollectionEventPopupUIHelper::TakeTurnIfFree(*this, &IsMenuOverlayShown)) {
    RetrySoon();
    return;
  }
  StartRoutine(MenuRoutine());
}

// The overlay goes up first, the ad is asked for 1.75 seconds later, and after 1.25 more the
// overlay is taken down, 3 seconds in all. That last step does not wait for an answer about the
// ad, so a request that comes to nothing cannot leave the overlay standing.
Routine IdleInterstitialAdController::MenuRoutine() {
  if (const Ref<AdBreakUI> overlay = MenuOverlay()) {
    overlay->HideMotivationText();
    overlay->HideRewardContent();
    overlay->Show();
  }
  co_await WaitSeconds(MenuAdDelaySeconds);
  // Passes on the higher of the two levels: 41 completed with 42 selected gives 42.
  const int level = SaturateToInt(
      std::max(LevelRecords::HighestCompletedNormalLevel(), Level::GetSelected(LevelMode::Normal)));
  TibController::Instance()->ShowInterstitialAd(
      level, std::string(PlacementMenu), {this, &IdleInterstitialAdController::HandleAdDisplayed},
      {}, {this, &IdleInterstitialAdController::HandleAdClosed},
      /*isPollInterstitialAudioAd=*/false);
  co_await WaitSeconds(MenuOverlaySeconds);
  HandleTimeOutAdBreakUI();
}

void IdleInterstitialAdController::ShowInLevel() {
  const Ref<AdBreakController> adBreak = AdBreakController::Instance();
  if (adBreak && adBreak->IsShowing()) {
    // The break under way ends with a full idle time, not a second break.
    timer->PauseTick();
    ResetWhenBreakEnds(*adBreak);
    return;
  }
  if (adBreak && CanShowAd() && CanShowAdInGame()) {
    timer->PauseTick();
    // The handlers are in place before the break opens, so that its end cannot be missed.
    ResetWhenBreakEnds(*adBreak);
    adBreak->ShowAdBreakUI(/*isForceToShowInterstitialOnly=*/true, std::string(PlacementLevel),
                           /*giveKey=*/false);
    return;
  }
  RetrySoon();
}

void IdleInterstitialAdController::ResetWhenBreakEnds(AdBreakController& adBreak) {
  // Assignment replaces whatever handler each slot held, so calling this again for the same break
  // does not reset the timer twice.
  adBreak.onHideAdBreak = {this, &IdleInterstitialAdController::ResetTimer};
  adBreak.onTimeOutAdBreak = {this, &IdleInterstitialAdController::ResetTimer};
}

void IdleInterstitialAdController::Cheat_OnToggleIdleInterstitial(bool isShown) {
  ui::PartOf(GetNode(), "progressBar").SetActive(isShown);
}

void IdleInterstitialAdController::HandleAdDisplayed() { timer->PauseTick(); }

void IdleInterstitialAdController::HandleAdClosed() { OnFinishedWatchingAd(); }

void IdleInterstitialAdController::HandleTimeOutAdBreakUI() {
  ResetTimer();
  HideMenuOverlay();
}

void IdleInterstitialAdController::OnFinishedWatchingAd() {
  ResetTimer();
  // Counted before it is reported, so the milestone includes the ad just watched: after four
  // earlier ones it gets 5.
  UserData::IncrementInterstitialCount();
  AppController::Instance()->TrackMilestoneWatchInterstitial(UserData::InterstitialCount());
  HideMenuOverlay();
}

}  // namespace peel
