#pragma once

#include <cstdint>
#include <string>

#include "core/enums.h"
#include "core/kit/element.h"
#include "engine/routine/routines.h"
#include "engine/scene/component.h"

namespace peel {

class Text;

/// A label of the time left in an event. A kind refreshes it while the label is active.
class EventPopupInfoTimerUI : public Component {
 public:
  explicit EventPopupInfoTimerUI(Ref<Text> textTime) : textTime(textTime) {}

  /// "--" for none left, else days and hours above a day, or "hh:mm:ss".
  void SetTime(int64_t totalSeconds);

 protected:
  virtual void HandleActivated() {}
  virtual void HandleDeactivated() {}

  void OnEnable() override { HandleActivated(); }
  void OnDisable() override { HandleDeactivated(); }

  Ref<Text> textTime;
};

/// The label of one seasonal event. It reads "--" while that event is off, or not running.
class SeasonalPopupInfoTimerUI : public EventPopupInfoTimerUI {
 public:
  SeasonalPopupInfoTimerUI(Ref<Text> textTime, LevelEventType type)
      : EventPopupInfoTimerUI(textTime), type(type) {}

 protected:
  void HandleActivated() override;
  void HandleDeactivated() override;

 private:
  Routine RefreshRoutine();

  LevelEventType type;
  RoutineHandle updateTimerRoutine;
};

/// A label named `name` that counts down the time left in the event of that type.
ui::Element EventCountdownLabel(std::string name, LevelEventType type);

}  // namespace peel
