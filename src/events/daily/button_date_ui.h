#pragma once

#include <string>

#include "core/kit/element.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;
class Text;

/// One day of the calendar's grid. `LevelNumber` is the day number of its date.
class ButtonDateUI : public Component {
 public:
  enum class State { None = 0, Idle = 1, Active = 2, Complete = 3, NonActive = 4, Disable = 5 };

  struct View {
    Ref<Button> button;
    Ref<Image> imageBg;
    Ref<Text> textDayNumber;
    Ref<Node> goIconCheckMark;
  };

  explicit ButtonDateUI(View view) : view(view) {}

  int LevelNumber() const { return levelNumber; }
  void SetLevelNumber(int day) { levelNumber = day; }
  void SetDayNumber(int day);
  State CurrentState() const { return currentState; }
  void SwitchState(State state);
  void SwitchToLastState() { SwitchState(lastState); }

  Signal<Ref<ButtonDateUI>> OnClick;

 private:
  void OnWake() override;
  void SetVisible(bool visible) const;
  void SetButtonVisual(Color text, Color background, bool showBackground) const;

  View view;
  int levelNumber = 0;
  State currentState = State::None;
  State lastState = State::None;
};

/// A day cell named `name`, with its ButtonDateUI.
ui::Element DateCell(std::string name);

}  // namespace peel
