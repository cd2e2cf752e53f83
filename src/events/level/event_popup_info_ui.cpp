/*
 * Builds the popup that lists an event level's rewards, and opens and closes it with tweens of its
 * own. Show and Hide turn isShowing at their start, so a repeated call during the animation does
 * nothing. The level is paused as the popup opens and released once the overlay has faded out.
 * SetMilestoneReached redraws the whole list from a clean state, with the pouches first and the
 * gift boxes after them.
 */
#include "events/level/event_popup_info_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "events/level/event_reward_rows.h"
#include "events/popups/event_popup_info_timer_ui.h"
#include "puzzle/game_controller.h"

namespace peel {
namespace {

// Nine pouches in three columns make three full rows.
constexpr int PouchCount = 9;
constexpr int PouchColumns = 3;
constexpr Vec2 PouchCell{300, 330};

}  // namespace

EventPopupInfoUI& EventPopupInfoUI::AddTo(Node& root, LevelEventType type) {
  using namespace ui;
  View view;
  const auto pouch = [&view](int i) { return EventRewardPouch(i).Into(view.pouches); };
  view.popup =
      Popup(root, "EventPopupInfo", {.title = "Event rewards", .closeButton = true},
            Column{Body("Place stickers to open each gift!"),
                   Grid(PouchColumns, PouchCell, Repeat(PouchCount, pouch)).Gap(space::Small),
                   EventRewardGiftBox().Into(view.giftBoxes),
                   Pill({Icon("stopwatch", IconSize::Small), EventCountdownLabel("textTime", type)})
                       .Name("timerPill")}
                .Gap(space::Small));
  return view.popup->GetNode().Add<EventPopupInfoUI>(view);
}

void EventPopupInfoUI::OnWake() {
  InitializePouches();
  // The close button starts hidden and dead, and only the end of Show's animation brings it to
  // life.
  view.popup->buttonClose->SetInteractable(false);
  view.popup->buttonClose->SetActive(false);
  view.popup->buttonClose->onClick.Connect(this, &EventPopupInfoUI::Hide);
}

void EventPopupInfoUI::Show() {
  if (isShowing) return;
  isShowing = true;
  // There may be no level to pause. The popup passes itself here and again in Hide, so that the
  // pause and its release have the same owner.
  if (const Ref<GameController> level = GameController::Instance()) level->PauseGame(this);
  view.popup->overlay->SetActive(true);
  TweenShortcuts::FadeIn(view.popup->overlay, ui::DimmerOpacity, ui::PopInSeconds);
  view.popup->group->SetInteractable(true);
  // The window waits for the overlay's fade and the close button for the window, so the popup can
  // be closed about two PopInSeconds after the call.
  TweenShortcuts::ScaleIn(view.popup->window, ui::PopInSeconds)
      .Delay(ui::PopInSeconds)
      .OnComplete([this] {
        view.popup->buttonClose->SetInteractable(true);
        TweenShortcuts::ScaleIn(view.popup->buttonClose, ui::PopInSeconds);
      });
}

void EventPopupInfoUI::Hide() {
  if (!isShowing) return;
  isShowing = false;
  Button& close = *view.popup->buttonClose;
  // Taken out of use at once, because the button is still visible while it shrinks.
  close.SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(close, ui::PopOutSeconds);
  TweenShortcuts::ScaleOutDeactivate(view.popup->window, ui::PopOutSeconds);
  // The level resumes only when the fade is over, so play does not go on behind a popup that is
  // still leaving.
  TweenShortcuts::FadeOutDeactivate(view.popup->overlay, ui::PopOutSeconds).OnComplete([this] {
    if (const Ref<GameController> level = GameController::Instance()) level->UnpauseGame(this);
  });
}

void EventPopupInfoUI::InitializePouches() const {
  for (size_t i = 0; i < view.pouches.size(); ++i) {
    EventRewardPouchUI& pouch = *view.pouches[i];
    // Rewards are numbered from 1, so the pouch at index 0 shows reward 1.
    pouch.SetRewardNumber(static_cast<int>(i) + 1);
    pouch.SetActive(true);
    pouch.SetCheckmarkVisibility(false);
  }
}

void EventPopupInfoUI::InitializeGiftBoxes() const {
  for (const Ref<EventRewardGiftBoxUI>& giftBox : view.giftBoxes) {
    giftBox->SetActive(true);
    giftBox->ShowParticle(true);
  }
}

void EventPopupInfoUI::SetMilestoneReached(int milestoneIndex) {
  // Everything is reset first, so a lower milestone than last time also removes ticks.
  InitializePouches();
  InitializeGiftBoxes();
  const int pouches = static_cast<int>(view.pouches.size());
  // With nine pouches, an index of 9 ticks pouches 0 to 8 and then gift box 9 - 9 = 0. An index
  // past the last gift box ticks nothing more.
  for (int i = 0; i <= milestoneIndex; ++i) {
    if (i < pouches) {
      view.pouches[static_cast<size_t>(i)]->SetActive(false);
      view.pouches[static_cast<size_t>(i)]->ShowCheckmark();
    } else if (i - pouches < static_cast<int>(view.giftBoxes.size())) {
      view.giftBoxes[static_cast<size_t>(i - pouches)]->SetActive(false);
      view.giftBoxes[static_cast<size_t>(i - pouches)]->ShowParticle(false);
    }
  }
}

}  // namespace peel
