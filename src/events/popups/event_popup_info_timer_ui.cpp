/*
 * Writes an event's remaining time into a label each second, in a routine that starts when the
 * label is enabled and stops when it is disabled.
 */
#include "events/popups/event_popup_info_timer_ui.h"

#include "core/kit/kit.h"
#include "core/util/time_format.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"

namespace peel {

void EventPopupInfoTimerUI::SetTime(int64_t totalSeconds) {
  textTime->SetText(totalSeconds <= 0 ? "--"
                                      : LongExtensions::ToCustomTimeFormat(totalSeconds, false));
}

void SeasonalPopupInfoTimerUI::HandleActivated() {
  // A repeated activation must not leave two routines writing to the same label.
  if (!updateTimerRoutine.IsRunning()) updateTimerRoutine = StartRoutine(RefreshRoutine());
}

void SeasonalPopupInfoTimerUI::HandleDeactivated() {
  updateTimerRoutine.Stop();
  updateTimerRoutine = {};
}

Routine SeasonalPopupInfoTimerUI::RefreshRoutine() {
  for (;;) {
    const Ref<EventControllerHelper> events = EventControllerHelper::Instance();
    const Ref<EventController> event = events ? events->GetController(type) : nullptr;
    // Zero stands for a missing or idle event, and SetTime turns it into dashes.
    SetTime(event && event->IsEventOngoing() ? event->GetEndsInSeconds() : 0);
    co_await WaitSeconds(1);
  }
}

ui::Element EventCountdownLabel(std::string name, LevelEventType type) {
  return ui::Line("--", ui::style::Body.On(ui::tone::Ink))
      .Name(std::move(name))
      .Do([type](Node& node) { node.Add<SeasonalPopupInfoTimerUI>(node.Get<Text>(), type); });
}

}  // namespace peel
