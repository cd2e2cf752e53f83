/*
 * Plays random actions on the running game, and fails with a CommandError as soon as a new fault
 * is counted or nothing has taken input for too long. Each turn looks at the scene, draws a
 * weighted action, performs it and runs some frames. The look must come first, since it refreshes
 * the list of widgets that the action taps. The choices all come from the driver's dice, so
 * adding, dropping or reordering a draw changes every later step of a seeded run.
 */
#include <iterator>
#include <set>

#include <fmt/core.h>

#include "drive/commands.h"
#include "drive/game_state.h"
#include "drive/level_player.h"
#include "drive/widgets.h"
#include "engine/base/clock.h"
#include "engine/base/faults.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"

namespace peel {
namespace {

constexpr double StuckSeconds = 60;
constexpr float AnswerSeconds = 5;

// Plays at random, the way no sane player would, and notes how far it got.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver(driver), dice(driver.Dice()) {}

  EventData Play(int count) {
    // Faults are compared with this count, so those of earlier commands are not blamed on this
    // run.
    const int faultsBefore = Faults::Get().Count();
    for (int i = 1; i <= count; ++i) {
      LookAround();
      const Action& action = ChooseAction();
      (this->*action.perform)();
      driver.RunFrames(dice.Range(1, 30));
      if (Faults::Get().Count() != faultsBefore) {
        throw CommandError(
            fmt::format("Action {} ({}) led to an exception in {}; the last tap was {}", i,
                        action.name, CurrentScene(), lastTapped));
      }
    }
    MendServices();
    return {{"scenes", std::vector(scenes.begin(), scenes.end())},
            {"widgets", std::vector(tapped.begin(), tapped.end())}};
  }

 private:
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*perform)();
  };

  const Action& ChooseAction() {
    static constexpr Action Actions[] = {{"tap", 40, &Monkey::TapWidget},
                                         {"play", 10, &Monkey::PlayWell},
                                         {"double tap", 8, &Monkey::DoubleTap},
                                         {"stray tap", 8, &Monkey::TapAnywhere},
                                         {"drag", 20, &Monkey::Drag},
                                         {"pinch", 3, &Monkey::Pinch},
                                         {"wait", 5, &Monkey::Wait},
                                         {"pause", 3, &Monkey::Pause},
                                         {"clock jump", 2, &Monkey::JumpClock},
                                         {"fault", 2, &Monkey::BreakService},
                                         {"mend", 3, &Monkey::MendServices}};
    int total = 0;
    for (const Action& action : Actions) total += action.weight;
    const Action* action = Actions;
    // Walks the table, taking off each weight that the draw passes. The weights add up to 104; a
    // draw of 55 loses 40, then 10, and the 5 left is under 8, so it picks the double tap. The
    // draw must stay below the total, or the walk would leave the table.
    for (int draw = dice.Range(0, total); draw >= action->weight; ++action) draw -= action->weight;
    return *action;
  }

  void ListTappable() {
    tappable = VisibleWidgets();
    std::erase_if(tappable, [](const Node* widget) { return !IsTappable(*widget); });
    // The time moves on only while something can be tapped, so its age tells how long the scene
    // has been unresponsive.
    if (!tappable.empty()) lastResponsiveTime = Clock::Get().RealTime();
  }

  void LookAround() {
    scenes.insert(CurrentScene());
    ListTappable();
    if (Clock::Get().RealTime() - lastResponsiveTime <= StuckSeconds) return;
    // A gift has no button: it waits for a touch anywhere, however long that takes.
    TapAnywhere();
    // The touch gets this long to bring up something tappable before the scene is declared stuck.
    driver.RunSeconds(AnswerSeconds);
    ListTappable();
    if (!tappable.empty()) return;
    throw CommandError(fmt::format("Nothing in {} has taken input for {} s; the last tap was {}",
                                   CurrentScene(), StuckSeconds, lastTapped));
  }

  template <class List>
  const auto& OneOf(const List& list) {
    // The list must not be empty, or this would dereference its end.
    return *std::next(list.begin(), dice.Range(0, static_cast<int>(list.size())));
  }

  // A braced list is evaluated from left to right, so x is drawn before y with every compiler.
  Vec2 AnyPoint() { return Screen::Get().Area().PointAt({dice.Value(), dice.Value()}); }

  Vec2 WidgetPoint() {
    if (tappable.empty()) return AnyPoint();
    const Node& widget = *OneOf(tappable);
    lastTapped = widget.Path();
    tapped.insert(lastTapped);
    // The argument of value_or is evaluated even when the widget has a tap point, so two numbers
    // are drawn either way.
    return TapPointOf(widget).value_or(AnyPoint());
  }

  void TapWidget() { driver.Tap(WidgetPoint()); }
  void TapAnywhere() { driver.Tap(AnyPoint()); }
  void Wait() { driver.RunSeconds(dice.Range(0.5f, 3.0f)); }

  // Chance alone would never finish a book.
  void PlayWell() {
    try {
      // A new player is made for each card, because its constructor is what notices that no level
      // is open.
      for (int count = dice.Range(1, 8); count > 0; --count) LevelPlayer(driver).PlaceOne();
    } catch (const CommandError&) {
      driver.Release();  // There is no level, or something is in the way.
    }
  }

  void DoubleTap() {
    // The point is chosen once, so the second tap lands there even if the first has moved or
    // removed the widget.
    const Vec2 point = WidgetPoint();
    driver.Tap(point);
    driver.RunFrames(dice.Range(0, 6));
    driver.Tap(point);
  }

  void Drag() {
    driver.Press(dice.Value() < 0.6f ? WidgetPoint() : AnyPoint());
    const Vec2 target = AnyPoint();
    driver.Glide(target, dice.Range(1, 12));
    // Now and then the game is paused while the finger is still down.
    if (dice.Value() < 0.05f) Pause();
    driver.Release();
  }

  void Pinch() {
    const Vec2 centre = AnyPoint();
    Input::Get().QueuePinch(centre, Screen::Get().Size().x / 4, dice.Range(0.4f, 2.5f));
    // The pinch is queued on the input directly, not through the driver's finger, so it has to be
    // delivered here.
    driver.DeliverInput();
  }

  void Pause() {
    Engine::Get().SetPaused(true);
    driver.RunSeconds(dice.Range(0.0f, 300.0f));
    Engine::Get().SetPaused(false);
  }

  // Mostly both clocks run on; now and then the player sets the phone's back.
  void JumpClock() {
    const TimeSpan jump = TimeSpan::FromHours(dice.Range(0.0f, 50.0f));
    // One time in five the first clock goes back by up to 50 hours and the second stays as it is.
    if (dice.Value() < 0.2f) return driver.ShiftClocks(TimeSpan() - jump, {});
    driver.ShiftClocks(jump, jump);
  }

  void BreakService() {
    auto services = driver.Services().Modes();
    // The modes are held in a copy, so the disk can join the draw without changing the services'
    // own list.
    services["disk"] = {"fail"};
    const auto& [service, modes] = OneOf(services);
    driver.SetServiceMode(service, OneOf(modes));
    broken.insert(service);
  }

  void MendServices() {
    // The exchange empties the set as it hands over the names, so a second call has nothing to
    // mend.
    for (const std::string& service : std::exchange(broken, {}))
      driver.SetServiceMode(service, "ok");
  }

  Driver& driver;
  Random& dice;
  std::vector<Node*> tappable;  // Good until the next frame runs.
  std::set<std::string> scenes, tapped, broken;
  std::string lastTapped = "none";
  double lastResponsiveTime = Clock::Get().RealTime();
};

EventData RunMonkey(Driver& driver, Arguments& arguments) {
  return Monkey(driver).Play(arguments.Int());
}

}  // namespace

CommandTable MonkeyCommands() { return {{"monkey", RunMonkey}}; }

}  // namespace peel
