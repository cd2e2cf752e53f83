/*
 * Keeps the menu's event button in step with the running events, the player's purchases and the
 * first-time road. OnEnable starts a routine that calls Initialize and then keeps checking;
 * Initialize picks the state, and the methods below it set the picture, the visibility and the
 * layout. Only the inner button is hidden, because switching off the component's own node would
 * stop the routine through OnDisable. While the state is ActiveTLEEvent, activeEvent is set.
 */
#include "events/popups/button_floating_tle.h"

#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "engine/assets/assets.h"
#include "engine/routine/wait_seconds_or_until.h"
#include "engine/ui/layout/layout_element.h"
#include "events/event_controller_helper.h"
#include "events/popups/tle_popup_ui_controller.h"
#include "events/seasonal/event_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/downloads/download_controller.h"

namespace peel {

using namespace ui;

namespace {

/// The button waits until the player has finished the second linear book.
constexpr int LinearLevelsBeforeShowing = 1;
constexpr float FloatingSize = 180;
constexpr float PictureSize = 140;

const std::vector<Ref<EventController>>& Events() {
  return EventControllerHelper::Instance()->EventDataList();
}

}  // namespace

ButtonFloatingTLE& ButtonFloatingTLE::AddTo(Node& parent) {
  Parts parts;
  Node& node = Element("buttonFloatingTLE")
                   .With(ButtonWith("buttonFloating", tone::Orange, Vec2(FloatingSize),
                                    Picture(nullptr, Vec2(PictureSize)).Into(parts.iconButton))
                             .Into(parts.buttonFloating)
                             .Into(parts.button)
                             .Hidden())
                   .Build(parent);
  // The button starts hidden, so its node must take no room in the parent's layout until
  // ShowFloatingButton.
  node.Add<LayoutElement>().SetIgnoreLayout(true);
  return node.Add<ButtonFloatingTLE>(parts, IconSprite("books"));
}

bool ButtonFloatingTLE::IsLinearFtueEnabled() {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart();
}

bool ButtonFloatingTLE::CanShow() {
  return LinearFtueBooksController::TotalCompletedLinearLevels() > LinearLevelsBeforeShowing &&
         MenuSnapshots::BookUILooksOnStart() == BookUILooks::LinearFTUE;
}

bool ButtonFloatingTLE::HasActiveEvent() {
  return std::ranges::any_of(Events(), [](const auto& event) { return event->IsEventOngoing(); });
}

// One bought event level is enough, whether or not its event is running.
bool ButtonFloatingTLE::HasPurchasedTLELevels() {
  return std::ranges::any_of(Events(), [](const auto& event) {
    return UserData::IsEventLevelUnlocked(event->LevelNumber());
  });
}

void ButtonFloatingTLE::OnStart() {
  parts.buttonFloating->onClick.Connect(this, [this] { ButtonFloating_OnClick(); });
}

void ButtonFloatingTLE::OnEnable() {
  // The routine begins with a first Initialize, so enabling the node judges the state anew. The
  // test prevents a second loop beside a running one.
  if (!updateEventRoutine.IsRunning()) updateEventRoutine = StartRoutine(UpdateEventRoutine());
}

void ButtonFloatingTLE::OnDisable() {
  updateEventRoutine.Stop();
  updateEventRoutine = {};
}

Routine ButtonFloatingTLE::UpdateEventRoutine() {
  Initialize(true);
  for (;;) {
    // Checked each second, and at once when the event it shows ends.
    co_await WaitSecondsOrUntil(1, [this] {
      // The state is tested first because activeEvent may be null in the other states.
      return currentState == FloatingTLEState::ActiveTLEEvent && !activeEvent->IsEventOngoing();
    });
    if (!IsLinearFtueEnabled()) {
      updateEventRoutine = {};
      co_return;
    }
    if (currentState != FloatingTLEState::ActiveTLEEvent) {
      Initialize(false);
    } else if (!activeEvent->IsEventOngoing()) {
      // Not ongoing isn't taken to mean ended, so both are asked. With 3 rewards, step 2 is
      // reported as failed and step 3 isn't. The report comes before Initialize, which may replace
      // or clear activeEvent.
      if (activeEvent->IsEventEnded() &&
          activeEvent->EventMissionStep() < std::ssize(activeEvent->Rewards())) {
        activeEvent->TrackEventMissionFailed();
      }
      Initialize(false);
    }
  }
}

void ButtonFloatingTLE::Initialize(bool isFirstInitialize) {
  if (!(IsLinearFtueEnabled() && CanShow())) {
    HideFloatingButton();
    updateEventRoutine.Stop();
  } else if (HasActiveEvent()) {
    InitializeActiveEvent();
    ShowFloatingButton();
  } else if (!HasPurchasedTLELevels()) {
    // The state starts out as Hide, so the first call must still go on to hide the button; later
    // calls in that state have nothing to change.
    if (currentState == FloatingTLEState::Hide && !isFirstInitialize) return;
    currentState = FloatingTLEState::Hide;
    HideFloatingButton();
  } else if (currentState != FloatingTLEState::HasPurchasedTLEEvent) {
    InitializeDefaultEvent();
    ShowFloatingButton();
  }
}

void ButtonFloatingTLE::InitializeActiveEvent() {
  currentState = FloatingTLEState::ActiveTLEEvent;
  // Requires a running event, which Initialize has just confirmed, because the found iterator is
  // dereferenced. With several running, the first in the list wins.
  const auto running = std::ranges::find_if(Events(), &EventController::IsEventOngoing);
  activeEvent = *running;
  activeEvent->TrackEventMissionStart();
  parts.iconButton->SetSprite(
      Assets::Get().LoadSprite(activeEvent->EventMetadata().thumbnailColored));
  const Ref<DownloadController> downloads = DownloadController::Instance();
  // The level's download is started ahead of a click, unless the level is already cached.
  if (!downloads->HasBeenCached(LevelMode::Custom, activeEvent->LevelNumber())) {
    downloads->InitiateDownloadCustomLevel(LevelMode::Custom, activeEvent->LevelNumber(), true);
  }
}

void ButtonFloatingTLE::InitializeDefaultEvent() {
  currentState = FloatingTLEState::HasPurchasedTLEEvent;
  activeEvent = nullptr;
  parts.iconButton->SetSprite(defaultSpriteButton);
}

void ButtonFloatingTLE::ShowFloatingButton() {
  parts.button->SetActive(true);
  if (parts.goSpacer) parts.goSpacer->SetActive(true);
  GetNode().Get<LayoutElement>().SetIgnoreLayout(false);
}

void ButtonFloatingTLE::HideFloatingButton() {
  GetNode().Get<LayoutElement>().SetIgnoreLayout(true);
  parts.button->SetActive(false);
  if (parts.goSpacer) parts.goSpacer->SetActive(false);
}

void ButtonFloatingTLE::ButtonFloating_OnClick() {
  const Ref<TLEPopupUIController> popup = TLEPopupUIController::Instance();
  if (!popup) return;
  // With no running event the window opens with false; with one running and an event level bought,
  // with true. A running event and nothing bought leads to that event's announcement instead.
  if (!HasActiveEvent()) {
    popup->Show(false);
  } else if (HasPurchasedTLELevels()) {
    popup->Show(true);
  } else {
    const Ref<EventControllerHelper> events = EventControllerHelper::Instance();
    const auto running = std::ranges::find_if(Events(), &EventController::IsEventOngoing);
    popup->ShowTLEAnnouncement(events->GetLevelEventType(&**running));
  }
}

}  // namespace peel
