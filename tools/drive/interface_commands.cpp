#include <fmt/core.h>

#include "drive/commands.h"
#include "drive/widgets.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/ui/inspection.h"

namespace peel {
namespace {

constexpr double AwaitLimitSeconds = 30;
constexpr float PinchSpan = 0.25f;  // Of the screen's width.

std::vector<int> WindowRect(const Rect& rect) {
  return {RoundToInt(rect.min.x), RoundToInt(Screen::Get().Size().y - rect.max.y),
          RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

EventData ListWidgets(Driver&, Arguments&) {
  std::vector<EventData> widgets;
  for (const Node* widget : VisibleWidgets()) {
    widgets.push_back({{"path", widget->Path()},
                       {"text", TextOf(*widget)},
                       {"rect", WindowRect(*VisibleRectOf(*widget))},
                       {"tappable", IsTappable(*widget)},
                       {"overflow", Overflows(*widget)}});
  }
  return {{"widgets", widgets}};
}

EventData Await(Driver& driver, Arguments& arguments) {
  const std::string target = arguments.Rest();
  const auto isVisible = [&target] {
    const auto found = FindTargets(target);
    return std::any_of(found.begin(), found.end(), [](auto& n) { return IsVisibleOnScreen(*n); });
  };
  return {{"seconds", driver.RunUntil(isVisible, AwaitLimitSeconds, target)}};
}

// Of several matches, one that is within reach as things stand wins over one that needs scrolling.
Vec2 BringWithinReach(Driver& driver, const std::string& target) {
  std::vector<Ref<Node>> found = FindTargets(target);
  if (found.empty()) throw CommandError("Nothing shows as " + target);
  std::stable_partition(found.begin(), found.end(), [](auto& n) { return TapPointOf(*n); });

  for (const Ref<Node>& node : found) {
    if (!node) continue;
    const Rect before = ScreenRectOf(*node);
    ScrollIntoView(*node);
    if (ScreenRectOf(*node) != before) driver.RunFrames();
    if (const auto point = node ? TapPointOf(*node) : std::nullopt) return *point;
  }
  const auto visible = found.front() ? VisibleRectOf(*found.front()) : std::nullopt;
  if (!visible) throw CommandError(target + " is off the screen");
  const Node* taker = TouchTakerAt(visible->Center());
  if (!taker) throw CommandError(target + " takes no touch");
  throw CommandError(fmt::format("{} would take the touch meant for {}", taker->Path(), target));
}

EventData Tap(Driver& driver, Arguments& arguments) {
  driver.Tap(BringWithinReach(driver, arguments.Rest()));
  return {};
}

EventData Press(Driver& driver, Arguments& arguments) {
  driver.Press(arguments.Point());
  return {};
}

EventData Move(Driver& driver, Arguments& arguments) {
  driver.Move(arguments.Point());
  return {};
}

EventData Release(Driver& driver, Arguments&) {
  driver.Release();
  return {};
}

EventData Pinch(Driver& driver, Arguments& arguments) {
  const auto factor = static_cast<float>(arguments.Number());
  if (factor <= 0) throw CommandError("The factor must be above 0");
  const Rect screen = Screen::Get().Area();
  Input::Get().QueuePinch(screen.Center(), screen.Width() * PinchSpan, factor);
  driver.DeliverInput();
  return {};
}

EventData PressKey(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  const auto key = KeyByName(name);
  if (!key) throw CommandError("The game listens to no key called " + name);
  Input::Get().QueueKey(*key);
  driver.DeliverInput();
  return {};
}

EventData Type(Driver& driver, Arguments& arguments) {
  Input::Get().QueueText(arguments.Rest());
  driver.DeliverInput();
  return {};
}

}  // namespace

CommandTable InterfaceCommands() {
  return {{"ui", ListWidgets}, {"await", Await},  {"tap", Tap},
          {"press", Press},    {"move", Move},    {"release", Release},
          {"pinch", Pinch},    {"key", PressKey}, {"type", Type}};
}

}  // namespace peel
