#include "drive/widgets.h"

#include "engine/base/screen.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/inspection.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

// Calls `visit` on each active node, parents first.
void ForActiveNodes(Node& node, const std::function<void(Node&)>& visit) {
  if (!node.IsActive()) return;
  visit(node);
  for (const auto& child : node.Children()) ForActiveNodes(*child, visit);
}

void ForActiveNodes(const std::function<void(Node&)>& visit) {
  for (const auto& scene : World::Get().Scenes()) ForActiveNodes(*scene, visit);
  ForActiveNodes(World::Get().Survivors(), visit);
}

bool IsControl(const Node& node) { return node.Find<PressHandler>() || node.Find<ClickHandler>(); }

bool IsPartOfControl(const Node& node) {
  return node.Parent() && (IsControl(*node.Parent()) || IsPartOfControl(*node.Parent()));
}

const Text* ShownText(const Node& node) {
  const Text* text = node.Find<Text>();
  return text && text->IsEnabled() && text->GetColor().a > 0 ? text : nullptr;
}

bool IsWidget(const Node& node) {
  if (IsControl(node)) return true;
  if (node.Find<Text>()) return !TextOf(node).empty();
  const Graphic* picture = node.Find<Graphic>();
  return picture && picture->IsEnabled() && !IsPartOfControl(node);
}

bool MatchesPath(const Node& node, std::string_view path) {
  const size_t slash = path.rfind('/');
  if (node.Name() != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const Node* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (MatchesPath(*ancestor, path.substr(0, slash))) return true;
  }
  return false;
}

bool Matches(const Node& node, std::string_view target) {
  const bool isQuoted = target.size() >= 2 && target.starts_with('"') && target.ends_with('"');
  if (!isQuoted) return MatchesPath(node, target);
  return ShownText(node) && TextOf(node) == target.substr(1, target.size() - 2);
}

}  // namespace

std::vector<Node*> VisibleWidgets() {
  std::vector<Node*> widgets;
  ForActiveNodes([&](Node& node) {
    if (IsWidget(node) && IsVisibleOnScreen(node)) widgets.push_back(&node);
  });
  return widgets;
}

std::string TextOf(const Node& widget) {
  std::string words;
  if (const Text* text = ShownText(widget)) {
    words = text->PlainText();
    std::replace(words.begin(), words.end(), '\n', ' ');
  } else if (IsControl(widget)) {
    for (const Ref<Text>& label : widget.FindAllInChildren<Text>()) {
      const Node& node = label->GetNode();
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
  if (widget.FindInParents<ScrollView>() || widget.LocalRect().IsEmpty()) return false;

  // The words themselves, rather than their box, must be on the screen.
  const Rect box = widget.LocalRect();
  const Rect onScreen = ScreenRectOf(widget);
  const auto toScreen = [&](Vec2 point) {
    return onScreen.PointAt((point - box.min) / box.Size());
  };
  const Rect words = text->Typeset().bounds;
  const Rect screen = Screen::Get().Area().Expanded(Vec2(1));
  return !screen.Contains(toScreen(words.min)) || !screen.Contains(toScreen(words.max));
}

std::vector<Ref<Node>> FindTargets(std::string_view target) {
  std::vector<Ref<Node>> found;
  ForActiveNodes([&](Node& node) {
    if (Matches(node, target) && IsShown(node)) found.emplace_back(node);
  });
  return found;
}

}  // namespace peel
