/*
 * Builds the popup, wires its two buttons and runs it from pause to one of two ends. Show pauses
 * the game under this popup's name. A paid video then leads through Revive to unpausing and
 * WeeklyRevive, while the close button resets the level and goes to the menu. Both ends finish in
 * Hide, which clears the showing flag only when its animation is done.
 */
#include "online/weekly/weekly_revive_popup_ui_controller.h"

#include <fmt/format.h>

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "puzzle/flow/level_exit.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/weekly_tournament.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using namespace ui;

// Feeds only the "+ 90s" label. AddReviveTime gets no number from here, so a change here alone
// alters just the text.
constexpr int ReviveSeconds = 90;
constexpr float OverlayOpacity = 0.98f;
constexpr float OverlaySeconds = 0.15f;
constexpr float Seconds = 0.25f;

GameController& Game() { return *GameController::Instance(); }

}  // namespace

void WeeklyRevivePopupUIController::AddTo(Node& root) {
  View view;
  view.popup = Popup(root, "WeeklyRevivePopup",
                     {.title = "Time's up!", .tone = tone::Red, .closeButton = true},
                     Column{
                         Icon("stopwatch", IconSize::Hero),
                         Heading("Keep your score and race on!"),
                         // The lettering green of a green button, which reads on paper.
                         Label("", style::Title.Colored(tone::Green.outline))
                             .Name("textTimer")
                             .Into(view.textTimer),
                         VideoButton("buttonRevive", "Revive").Into(view.buttonRevive),
                     }
                         .Gap(space::Medium));
  view.popup->GetNode().Add<WeeklyRevivePopupUIController>(view);
}

void WeeklyRevivePopupUIController::OnWake() {
  // An instance that is not the singleton leaves its buttons unconnected.
  if (!IsInstance()) return;
  view.popup->buttonClose->onClick.Connect(this, [this] {
    QuitLevel();
    Hide();
  });
  view.buttonRevive->onClick.Connect(this, &WeeklyRevivePopupUIController::Revive);
}

void WeeklyRevivePopupUIController::Show() {
  isShowing = true;
  PopupFrame& popup = *view.popup;
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, OverlayOpacity, OverlaySeconds).Ease(Ease::OutQuad);
  view.textTimer->SetText(fmt::format("+ {}s", ReviveSeconds));
  // The popup passes itself as the holder of the pause, and Revive must hand the same object to
  // UnpauseGame.
  Game().PauseGame(this);
  // Hidden until the window has grown, so the way out appears 0.25 s after the offer.
  popup.buttonClose->SetActive(false);
  const Ref<Button> close = popup.buttonClose;
  TweenShortcuts::ScaleIn(popup.window, Seconds).OnComplete([close] {
    TweenShortcuts::ScaleIn(close, Seconds);
  });
}

void WeeklyRevivePopupUIController::Revive() {
  const auto pay = [this]() -> std::optional<AnalyticsReward> {
    // The time is saved with the video that paid for it; play goes on after that save.
    Game().Weekly().AddReviveTime();
    // The popup may be gone by the time the save or the animation ends, so both steps hold a Ref
    // and test it.
    Grant::AfterCommit([popup = Ref<WeeklyRevivePopupUIController>(this)] {
      if (!popup) return;
      TweenShortcuts::ScaleOut(popup->view.popup->window, Seconds).OnComplete([popup] {
        if (!popup) return;
        Game().UnpauseGame(popup.Get());
        Game().Weekly().WeeklyRevive();
        popup->Hide();
      });
    });
    // No reward is reported to analytics for the added time.
    return std::nullopt;
  };
  AppController::Instance()->ShowRewardedAd("weekly_revive", {this, pay});
}

void WeeklyRevivePopupUIController::QuitLevel() {
  Game().Exit().ResetLevel();
  Game().GoToMenu();
}

// IsShowing stays true until the 0.25 s shrink ends. After a revive, that is a second shrink
// following the one in Revive, so the flag clears about 0.25 s after play resumes.
void WeeklyRevivePopupUIController::Hide() {
  PopupFrame& popup = *view.popup;
  TweenShortcuts::ScaleOut(popup.window, Seconds).OnComplete([this] {
    view.popup->overlay->SetActive(false);
    view.popup->window->SetActive(false);
    isShowing = false;
  });
}

}  // namespace peel
