#include <algorithm>

#include <fmt/core.h>

#include "drive/commands.h"
#include "drive/widgets.h"
#include "engine/base/screen.h"
#include "engine/input/input.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_handlers.h"

namespace peel {
namespace {

constexpr double AwaitLimitSeconds = 30;
/// How long a tap waits at most for its target to stop moving; a pulsing one never does.
constexpr int SettleFrames = 30;
constexpr float PinchSpan = 0.25f;  // Of the screen's width.

// Given parts of paths, only the widgets whose paths hold one of them, which is quicker to list.
EventData ListWidgets(Driver&, Arguments& arguments) {
  std::vector<std::string> parts;
  while (!arguments.IsEmpty()) parts.push_back(arguments.Word());
  const auto isListed = [&parts](const Node& node) {
    if (parts.empty()) return true;
    const std::string path = node.Path();
    return std::ranges::any_of(
        parts, [&path](const std::string& part) { return path.find(part) != std::string::npos; });
  };
  std::vector<EventData> widgets;
  for (const Node* widget : VisibleWidgets()) {
    if (!isListed(*widget)) continue;
    const bool tappable = IsTappable(*widget);
    EventData entry{{"path", widget->Path()},
                    {"text", TextOf(*widget)},
                    {"rect", WindowRect(*VisibleRectOf(*widget))},
                    {"tappable", tappable},
                    {"overflow", Overflows(*widget)}};
    // Only where the whole control shows: a list's edge or the screen's cuts a control's reach.
    const std::optional<Rect> shown = VisibleRectOf(*widget);
    const bool whole = shown && Length(ScreenRectOf(*widget).Size() - shown->Size()) < 0.5f;
    if (const std::optional<Rect> touch = tappable && whole ? TouchSpanOf(*widget) : std::nullopt) {
      entry.Set("touch", WindowRect(*touch));
    }
    widgets.push_back(std::move(entry));
  }
  for (const Node* thing : VisiblePageThings()) {
    if (!isListed(*thing)) continue;
    widgets.push_back({{"path", thing->Path()},
                       {"text", TextOf(*thing)},
                       {"rect", WindowRect(*VisiblePageRectOf(*thing))},
                       {"tappable", PageTapPointOf(*thing).has_value()},
                       {"overflow", false}});
  }
  return {{"widgets", widgets}};
}

EventData ListParticles(Driver&, Arguments&) {
  std::vector<EventData> effects;
  for (const Node* effect : PlayingParticles()) {
    effects.push_back(
        {{"path", effect->Path()}, {"count", effect->Get<ParticleSystem>().ParticleCount()}});
  }
  return {{"particles", effects}};
}

// A control, or a label on one, is ready once a tap would be taken; a text or a picture to read
// once it can be seen.
bool IsReady(Node& node) {
  if (IsTapTarget(node)) return TakesTap(node);
  return IsVisibleOnScreen(node) || VisiblePageRectOf(node);
}

EventData Await(Driver& driver, Arguments& arguments) {
  const std::string target = arguments.Rest();
  const auto isReady = [&target] {
    const auto found = FindTargets(target);
    return std::any_of(found.begin(), found.end(), [](auto& n) { return n && IsReady(*n); });
  };
  return {{"seconds", driver.RunUntil(isReady, AwaitLimitSeconds, target)}};
}

/// What a tap is meant to reach: a page thing, or what takes touches on the interface.
struct Reach {
  Vec2 point;
  Ref<Node> taker;
  bool isOnPage = false;
};

/// The node that a gesture ending on `taker` hands its click to, as the gesture does.
Node* ClickTakerFor(Node* taker) {
  Node* clicked = NearestWith<ClickHandler>(taker);
  return clicked ? clicked : taker;
}

bool IsInteractable(const Node& node) {
  const Control* control = node.Find<Control>();
  return !control || control->IsInteractable();
}

// A control that is still popping in or sliding would move from under the finger before it lifts.
void LetSettle(Driver& driver, const Ref<Node>& node) {
  for (int frame = 0; frame < SettleFrames && node; ++frame) {
    const Rect before = ScreenRectOf(*node);
    driver.RunFrames();
    if (!node || ScreenRectOf(*node) == before) return;
  }
}

// Of several matches, one that is within reach as things stand wins over one that needs scrolling.
Reach BringWithinReach(Driver& driver, const std::string& target) {
  std::vector<Ref<Node>> found = FindTargets(target);
  if (found.empty()) throw CommandError("Nothing shows as " + target);

  // On the page a press goes to the nearest collider, whatever the interface shows over it.
  for (const Ref<Node>& node : found) {
    if (Node* thing = PagePressTakerWithin(*node)) {
      if (const auto point = PageTapPointOf(*thing)) return {*point, *thing, true};
    }
  }
  std::stable_partition(found.begin(), found.end(), [](auto& n) { return TapPointOf(*n); });
  for (const Ref<Node>& node : found) {
    if (!node || PagePressTakerWithin(*node)) continue;
    ScrollIntoView(*node);
    LetSettle(driver, node);
    if (const auto point = node ? TapPointOf(*node) : std::nullopt) {
      return {*point, ClickTakerFor(TouchTakerAt(*point)), false};
    }
  }
  const Ref<Node> first = found.front();
  if (first && PagePressTakerWithin(*first)) {
    throw CommandError(target +
                       " takes no touch now: it is off the screen, covered or switched off");
  }
  const auto visible = first ? VisibleRectOf(*first) : std::nullopt;
  if (!visible) throw CommandError(target + " is off the screen");
  const Node* taker = TouchTakerAt(visible->Center());
  if (!taker) throw CommandError(target + " takes no touch");
  throw CommandError(fmt::format("{} would take the touch meant for {}", taker->Path(), target));
}

// Fails unless the tap was taken where it was meant to be: a control that is switched off, one
// that moves away before the finger lifts or a cover that comes up meanwhile would all swallow it.
EventData Tap(Driver& driver, Arguments& arguments) {
  const std::string target = arguments.Rest();
  const Reach reach = BringWithinReach(driver, target);
  if (!reach.isOnPage && !IsInteractable(*reach.taker)) {
    throw CommandError(target + " takes no input now");
  }
  const PointerEvents& pointer = PointerEvents::Get();
  const auto record = [&pointer, &reach]() -> const PointerEvents::Reached& {
    return reach.isOnPage ? pointer.LastColliderPress() : pointer.LastTap();
  };
  const uint64_t before = record().count;
  driver.Press(reach.point);
  const bool wasInteractable = reach.isOnPage || (reach.taker && IsInteractable(*reach.taker));
  driver.Release();

  const PointerEvents::Reached& reached = record();
  const bool hasReached = reached.count > before;
  if (hasReached && reached.node == reach.taker && wasInteractable) return {};
  if (hasReached && reached.node && reached.node != reach.taker) {
    throw CommandError(fmt::format("{} took the tap meant for {}", reached.node->Path(), target));
  }
  throw CommandError("Nothing took the tap on " + target);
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
  return {{"ui", ListWidgets},  {"particles", ListParticles},
          {"await", Await},     {"tap", Tap},
          {"press", Press},     {"move", Move},
          {"release", Release}, {"pinch", Pinch},
          {"key", PressKey},    {"type", Type}};
}

}  // namespace peel
