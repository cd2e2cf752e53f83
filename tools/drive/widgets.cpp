/*
 * Works out what a player could see and touch, by walking the active nodes of the scenes and of
 * the world's survivors. Nodes fall into two families: widgets on a canvas, and page things, whose
 * world rectangles are put through the main camera. Tap points on the page are probed with the
 * game's own hit tests, so a covered thing has none. Nothing is cached, so an answer holds only
 * for the layout of the moment.
 */
#include "drive/widgets.h"

#include "engine/base/screen.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/world.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/text.h"
#include "level_ui/marks/x_mark.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/reveal/comic_strip_progress.h"

namespace peel {
namespace {

// Calls `visit` on each active node, parents first.
void ForActiveNodes(Node& node, const std::function<void(Node&)>& visit) {
  // An inactive node ends the descent, so its children are passed over even if they are active
  // themselves.
  if (!node.IsActive()) return;
  visit(node);
  for (const auto& child : node.Children()) ForActiveNodes(*child, visit);
}

void ForActiveNodes(const std::function<void(Node&)>& visit) {
  for (const auto& scene : World::Get().Scenes()) ForActiveNodes(*scene, visit);
  ForActiveNodes(World::Get().Survivors(), visit);
}

bool IsControl(const Node& node) { return node.Find<PressHandler>() || node.Find<ClickHandler>(); }

// Looks at ancestors only: a control that lies in no other control is not part of one.
bool IsPartOfControl(const Node& node) {
  return node.Parent() && (IsControl(*node.Parent()) || IsPartOfControl(*node.Parent()));
}

const Text* ShownText(const Node& node) {
  const Text* text = node.Find<Text>();
  return text && text->IsEnabled() && text->GetColor().a > 0 ? text : nullptr;
}

// A button's label is listed beside the button, as it has text of its own, but a picture inside a
// control is left out as mere decoration of it.
bool IsWidget(const Node& node) {
  if (IsControl(node)) return true;
  if (node.Find<Text>()) return !TextOf(node).empty();
  const Graphic* picture = node.Find<Graphic>();
  return picture && picture->IsEnabled() && !IsPartOfControl(node);
}

// Matches the path from its end, and lets other nodes lie between its parts: `Popup/Buy` finds Buy
// in Popup/Panel/Buy. Each ancestor is tried in turn, so a nearer one that fails does not hide a
// farther one that fits.
bool MatchesPath(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps round to 0, and the whole path is compared as a name.
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (MatchesPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

/// Where a tap is tried on a rectangle, as fractions of each side: the middle first.
constexpr float TapFractions[] = {0.5f, 0.25f, 0.75f, 0.1f, 0.9f};

bool TakesPresses(const Node& node) {
  return HandlerOn<ColliderPressHandler>(node) && node.Find<PolygonCollider>();
}

std::optional<Rect> DrawnWorldRectOf(const Node& node) {
  std::optional<Rect> drawn;
  for (const Ref<Renderer>& renderer : node.FindAllInChildren<Renderer>()) {
    if (!renderer->IsEnabled() || !renderer->LocalBounds()) continue;
    const Rect bounds = renderer->Bounds();
    drawn = drawn ? drawn->Union(bounds) : bounds;
  }
  return drawn;
}

std::optional<Rect> WorldRectOf(const Node& node) {
  // A collider wins over the drawing, since it is what presses are tested against.
  if (const PolygonCollider* collider = node.Find<PolygonCollider>()) return collider->Bounds();
  return DrawnWorldRectOf(node);
}

}  // namespace

std::optional<Rect> ScreenRectThroughCamera(const Node& node, const std::optional<Rect>& world) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !world || !node.IsActiveInHierarchy()) return std::nullopt;
  const Vec2 a = camera->WorldToScreen(world->min);
  const Vec2 b = camera->WorldToScreen(world->max);
  // The corners are sorted again, in case the camera swaps their order. What remains is clipped to
  // the screen, so a node wholly outside it has no rectangle.
  const Rect rect = Rect{Min(a, b), Max(a, b)}.Intersection(Screen::Get().Area());
  return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

namespace {

std::string WorldTextOf(const Node& node) {
  std::string words;
  for (const Ref<WorldText>& text : node.FindAllInChildren<WorldText>()) {
    if (!text->IsEnabled() || text->PlainText().empty()) continue;
    words += (words.empty() ? "" : " ") + text->PlainText();
  }
  return words;
}

// A target in double quotes is compared with the whole text, anything else with the path. A lone
// quote mark is too short to be a quoted text and counts as a path.
bool Matches(const Node& node, std::string_view target) {
  const bool isQuoted = target.size() >= 2 && target.starts_with('"') && target.ends_with('"');
  if (!isQuoted) return MatchesPath(node, target);
  const std::string_view words = target.substr(1, target.size() - 2);
  return ShownText(node) ? TextOf(node) == words : IsPageThing(node) && WorldTextOf(node) == words;
}

}  // namespace

std::vector<Node*> VisibleWidgets() {
  std::vector<Node*> widgets;
  ForActiveNodes([&](Node& node) {
    if (IsWidget(node) && IsVisibleOnScreen(node)) widgets.push_back(&node);
  });
  return widgets;
}

std::vector<Node*> PlayingParticles() {
  std::vector<Node*> playing;
  ForActiveNodes([&](Node& node) {
    const ParticleSystem* particles = node.Find<ParticleSystem>();
    if (particles && particles->IsEnabled() && particles->IsPlaying()) playing.push_back(&node);
  });
  return playing;
}

// A slot counts only while it is bookmarked, unless it qualifies in one of the other ways.
bool IsPageThing(const Node& node) {
  if (TakesPresses(node) || node.Find<ComicStripProgress>() || node.Find<XMark>()) return true;
  const StickerSlot* slot = node.Find<StickerSlot>();
  return slot && slot->IsBookmarked();
}

std::vector<Node*> VisiblePageThings() {
  std::vector<Node*> things;
  ForActiveNodes([&](Node& node) {
    if (!node.FindInParents<Canvas>() && IsPageThing(node) && VisiblePageRectOf(node)) {
      things.push_back(&node);
    }
  });
  return things;
}

std::optional<Rect> VisiblePageRectOf(const Node& node) {
  return ScreenRectThroughCamera(node, WorldRectOf(node));
}

std::optional<Rect> VisibleDrawnRectOf(const Node& node) {
  return ScreenRectThroughCamera(node, DrawnWorldRectOf(node));
}

// Turns a rectangle with y upwards into left, top, width and height with y downwards. On a screen
// 1000 high, one from y 100 to 300 gets the top 700 and the height 200.
std::vector<int> WindowRect(const Rect& rect) {
  return {RoundToInt(rect.min.x), RoundToInt(Screen::Get().Size().y - rect.max.y),
          RoundToInt(rect.Width()), RoundToInt(rect.Height())};
}

// Tries up to 25 points, the centre first. A point counts only if this node's collider is the one
// hit there and its handler accepts the press, so a partly covered thing can still be tapped on
// its free part.
std::optional<Vec2> PageTapPointOf(const Node& node) {
  const ColliderPressHandler* handler = HandlerOn<ColliderPressHandler>(node);
  const std::optional<Rect> rect = VisiblePageRectOf(node);
  if (!handler || !rect) return std::nullopt;
  for (const float y : TapFractions) {
    for (const float x : TapFractions) {
      const Vec2 point = rect->PointAt({x, y});
      if (PointerEvents::Get().ColliderAt(point) == &node && handler->TakesPressAt(point)) {
        return point;
      }
    }
  }
  return std::nullopt;
}

// Searches depth first, the node itself before its children, and returns the first taker or null.
// Inactive children are skipped, but the node passed in is not checked.
Node* PagePressTakerWithin(Node& node) {
  if (TakesPresses(node)) return &node;
  Node* found = nullptr;
  for (const auto& child : node.Children()) {
    if (child->IsActive() && (found = PagePressTakerWithin(*child))) break;
  }
  return found;
}

bool IsTapTarget(Node& node) {
  return IsControl(node) || IsPartOfControl(node) || PagePressTakerWithin(node);
}

bool TakesTap(Node& node) {
  // A press taker on the page decides the answer alone; the canvas test below is only for nodes
  // without one.
  if (Node* thing = PagePressTakerWithin(node)) return PageTapPointOf(*thing).has_value();
  const std::optional<Vec2> point = TapPointOf(node);
  if (!point) return false;
  const Node* taker = TouchTakerAt(*point);
  const Control* control = taker ? taker->Find<Control>() : nullptr;
  // A taker that is no Control has no interactable state to ask about, so it counts as taking the
  // tap.
  return !control || control->IsInteractable();
}

// Walks from the tap point one pixel at a time in four directions, until the screen ends or
// another node takes the touch. The span is thus measured along a cross, and a hole on its arms
// cuts it short.
std::optional<Rect> TouchSpanOf(const Node& node) {
  const std::optional<Vec2> start = TapPointOf(node);
  if (!start) return std::nullopt;
  const Rect screen = Screen::Get().Area();
  // The farthest point from the start, that way, where a tap still reaches the node.
  const auto reach = [&](Vec2 step) {
    Vec2 last = *start;
    for (Vec2 point = last + step; screen.Contains(point) && TouchTakerAt(point) == &node;
         point += step) {
      last = point;
    }
    return last;
  };
  // Half a pixel on each side counts the end pixels in full: a reach from x 10 to 14 becomes 9.5
  // to 14.5, which is 5 wide.
  const Vec2 half(0.5f);
  return Rect{Vec2(reach({-1, 0}).x, reach({0, -1}).y) - half,
              Vec2(reach({1, 0}).x, reach({0, 1}).y) + half}
      .Intersection(screen);
}

std::string TextOf(const Node& widget) {
  if (IsPageThing(widget)) return WorldTextOf(widget);
  std::string words;
  if (const Text* text = ShownText(widget)) {
    words = text->PlainText();
    // Line breaks become spaces, so that a quoted target, which is given on one line, can match a
    // text of several.
    std::replace(words.begin(), words.end(), '\n', ' ');
  } else if (IsControl(widget)) {
    for (const Ref<Text>& label : widget.FindAllInChildren<Text>()) {
      const Node& node = label->GetNode();
      // Empty labels are skipped, or they would leave doubled spaces between the words.
      if (!ShownText(node) || !IsShown(node) || label->PlainText().empty()) continue;
      words += (words.empty() ? "" : " ") + TextOf(node);
    }
  }
  return words;
}

bool Overflows(const Node& widget) {
  const Text* text = ShownText(widget);
  if (!text) return false;
  if (text->Overflows()) return true;
  // A text in a scroll view may well run off the screen. An empty box is ruled out because its
  // size is a divisor below.
  if (widget.FindInParents<ScrollView>() || widget.LocalRect().IsEmpty()) return false;

  // The words themselves, rather than their box, must be on the screen.
  const Rect box = widget.LocalRect();
  const Rect onScreen = ScreenRectOf(widget);
  const auto toScreen = [&](Vec2 point) {
    // Carries a point over by its fraction of the box: with a box from -50 to 50 shown at 200 to
    // 400, 0 lies halfway and lands on 300.
    return onScreen.PointAt((point - box.min) / box.Size());
  };
  const Rect words = text->Typeset().bounds;
  const Rect screen = Screen::Get().Area().Expanded(Vec2(1));
  return !screen.Contains(toScreen(words.min)) || !screen.Contains(toScreen(words.max));
}

// Page things are found even when they are off the screen, unlike in VisiblePageThings. The result
// holds references rather than bare pointers, and is empty when nothing matches.
std::vector<Ref<Node>> FindTargets(std::string_view target) {
  std::vector<Ref<Node>> found;
  ForActiveNodes([&](Node& node) {
    if (!Matches(node, target)) return;
    if (IsShown(node) || (!node.FindInParents<Canvas>() && PagePressTakerWithin(node)) ||
        (IsPageThing(node) && node.IsActiveInHierarchy())) {
      found.emplace_back(node);
    }
  });
  return found;
}

}  // namespace peel
