#pragma once

#include <cstdint>
#include <string>

#include "core/kit/element.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class Text;

/// One day of the advent calendar: locked until its day, then a gift to collect, then collected. A
/// day that went by unclaimed can still be had for a video.
class AdventDateUI : public Component {
 public:
  enum class State { Locked = 0, Skipped = 1, Active = 2, Claimed = 3 };

  struct View {
    Ref<Button> buttonDate;
    Ref<Text> textDayNumber;
    Ref<Text> textOpen;
    Ref<Node> goLock, goRayParticle, goWatchAd, goOpen, goClaimed;
    Ref<Node> bubbleAnchor;
  };

  static constexpr Vec2 Size{150, 150};

  explicit AdventDateUI(View view) : view(view) {}

  void SetState(State state);
  State CurrentState() const { return currentState; }
  void SetDayNumber(int number);
  int DayNumber() const { return dayNumber; }

  /// The day's stamp: whole seconds since the year 1.
  int64_t TimeStamp = 0;
  /// No light rays, for the days that the purchase opened.
  bool HideRay = false;

  Signal<Ref<AdventDateUI>> onClick;

  Ref<Node> BubbleAnchor() const { return view.bubbleAnchor; }
  Ref<Button> ButtonDate() const { return view.buttonDate; }

 private:
  void OnWake() override;

  View view;
  State currentState = State::Locked;
  int dayNumber = 0;
};

namespace ui {
/// A cell named `name`, with its AdventDateUI.
Element AdventDate(std::string name);
}  // namespace ui

}  // namespace peel
