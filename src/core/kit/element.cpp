/*
 * Stores what a view should look like and turns it into nodes on demand. A Recipe holds the name,
 * placement, children and two lists of steps; modifiers go through Changed, which copies the
 * recipe, alters the copy and leaves the original as it was. Build then runs in a fixed order:
 * preparations, placement, children, main part, final steps. Modifiers that act on a component,
 * such as Style or Padding, are final steps too, so they run in the order they were chained and a
 * later one overrides an earlier one.
 */
#include "core/kit/element.h"

#include <stdexcept>

#include "core/kit/parts/placement.h"
#include "engine/scene/world.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/text.h"

namespace peel::ui {
namespace {

// Searches depth first and leaves out `node` itself: a child's whole subtree is searched before
// the next child. When names repeat, a deep node under the first child wins over a direct second
// child.
Node* FindPart(Node& node, std::string_view name) {
  for (const auto& child : node.Children()) {
    if (Node* part = child->Name() == name ? child.get() : FindPart(*child, name)) return part;
  }
  return nullptr;
}

// The smallest size is a share of the font size, so both have to change together.
void Resize(Text& text, float size) {
  text.SetFontSize(size);
  text.SetAutoSize(size * SmallestTextShare);
}

}  // namespace

Node& PartOf(Node& node, std::string_view name) {
  if (Node* part = FindPart(node, name)) return *part;
  throw std::logic_error(node.Path() + " has no part named " + std::string(name));
}

// Shared between copies of an Element and never changed once it is in one.
struct Element::Recipe {
  /// Its placement, with the size of its largest child where it has no size or content of its own.
  Placement PlacementOn(const Node& node) const {
    Placement resolved = placement;
    // A preparation may have given the node something that reports a size, such as a layout or a
    // text. Its own content then decides, and the children are not consulted.
    if (node.Find<LayoutSource>()) return resolved;
    for (const Axis axis : {Horizontal, Vertical}) {
      if (placement.spans[axis].length) continue;
      std::optional<float>& length = resolved.spans[axis].length;
      for (const Element& child : children) {
        const Placement& other = child.recipe->placement;
        // An empty optional compares less than any number, so children without a length change
        // nothing: lengths of 100, none and 160 give 160, and no lengths at all leave it empty.
        // Just the length set on the child itself counts, not one that the child would take from
        // its own children.
        if (!other.isByHand) length = std::max(length, other.spans[axis].length);
      }
    }
    return resolved;
  }

  std::string name;
  std::string mainPart{};
  Placement placement{};
  std::vector<Step> preparations{};
  Elements children{};
  std::vector<FinalStep> steps{};
};

Element::Element(std::string name) : recipe(std::make_shared<Recipe>(Recipe{std::move(name)})) {}

// The copy is shallow where it matters: the children are Elements that share their recipes, so a
// long chain of modifiers does not duplicate the tree below.
template <class Change>
Element Element::Changed(Change change) const {
  auto copy = std::make_shared<Recipe>(*recipe);
  change(*copy);
  Element changed = *this;
  changed.recipe = std::move(copy);
  return changed;
}

// The order matters. Preparations come first because the placement asks whether the node has
// content of its own; the final steps come last because they look up children by name. A main part
// that is named but does not exist throws here. The batch lasts until the function returns.
Node& Element::Build(Node& parent) const {
  const World::Batch batch;
  Node& node = parent.AddChild(recipe->name);
  for (const Step& step : recipe->preparations) step(node);
  recipe->PlacementOn(node).Apply(node);
  for (const Element& child : recipe->children) child.Build(node);
  Node& mainPart = recipe->mainPart.empty() ? node : PartOf(node, recipe->mainPart);
  for (const FinalStep& step : recipe->steps) step(node, mainPart);
  return node;
}

Element Element::Name(std::string name) const {
  return Changed([&](Recipe& r) { r.name = std::move(name); });
}

Element Element::Width(float width) const {
  return Changed([=](Recipe& r) { r.placement.spans[Horizontal].length = width; });
}

Element Element::Height(float height) const {
  return Changed([=](Recipe& r) { r.placement.spans[Vertical].length = height; });
}

Element Element::Grow(float share) const {
  return Changed([=](Recipe& r) { r.placement.grow = share; });
}

Element Element::Stretch() const {
  return Changed([](Recipe& r) { r.placement.stretch = 1; });
}

Element Element::Flexible(Axis axis) const {
  return Changed([=](Recipe& r) { r.placement.spans[axis].flexible = 1; });
}

// Anchor and hook get the same point, which pins top right to top right, for example. Margins left
// by an earlier Fill or Along are cleared, so the last placement call wins.
Element Element::At(Vec2 point, Vec2 offset) const {
  return Changed([=](Recipe& r) {
    r.placement.isByHand = true;
    for (const Axis axis : {Horizontal, Vertical}) {
      Placement::Span& span = r.placement.spans[axis];
      span.anchor = span.hook = point[axis];
      span.offset = offset[axis];
      span.margins.reset();
    }
  });
}

// The anchor stays where At put it and the hook moves to the middle, so at a corner three quarters
// of the element lie outside its parent.
Element Element::CenteredAt(Vec2 point, Vec2 offset) const {
  return At(point, offset).Changed([](Recipe& r) {
    for (Placement::Span& span : r.placement.spans) span.hook = 0.5f;
  });
}

Element Element::Fill(Margins margins) const { return Along(anchor::Center, margins); }

// An axis where `side` is 0.5 is stretched between its two margins; the other is pinned to the
// edge and moved inwards by the margin there. For Top, (0.5, 1), with a top margin of 20 the
// vertical offset is bottom * 0 - 20 * 1 = -20, and left and right become margins. Fill passes the
// centre, so both axes stretch.
Element Element::Along(Vec2 side, Margins margins) const {
  const Vec2 low{margins.left, margins.bottom};
  const Vec2 high{margins.right, margins.top};
  return At(side, low * (1.0f - side) - high * side).Changed([=](Recipe& r) {
    for (const Axis axis : {Horizontal, Vertical}) {
      if (side[axis] == 0.5f) r.placement.spans[axis].margins = Vec2(low[axis], high[axis]);
    }
  });
}

Element Element::Pivot(Vec2 point) const {
  return Changed([=](Recipe& r) {
    for (const Axis axis : {Horizontal, Vertical}) r.placement.spans[axis].pivot = point[axis];
  });
}

Element Element::Rotate(float degrees) const {
  return Do([=](Node& node) { node.SetRotation(degrees); });
}

Element Element::Scale(float scale) const {
  return Do([=](Node& node) { node.SetScale(scale); });
}

// Spacing is a single number in a line but a pair in a grid, hence the two casts. Another kind of
// group is left unchanged.
Element Element::Gap(float gap) const {
  return Edit<LayoutGroup>([=](LayoutGroup& group) {
    if (auto* line = dynamic_cast<LinearLayout*>(&group)) line->SetSpacing(gap);
    if (auto* grid = dynamic_cast<GridLayout*>(&group)) grid->SetSpacing(Vec2(gap));
  });
}

Element Element::Padding(Margins padding) const {
  return Edit<LayoutGroup>([=](LayoutGroup& group) {
    // SetPadding takes left, right, top, bottom, while Margins lists left, top, right, bottom.
    group.SetPadding({padding.left, padding.right, padding.top, padding.bottom});
  });
}

Element Element::Align(Vec2 point) const {
  // The alignments are listed in three rows of three, from the top left.
  const int index = 3 * RoundToInt(2 - 2 * Clamp01(point.y)) + RoundToInt(2 * Clamp01(point.x));
  return Edit<LayoutGroup>(
      [=](LayoutGroup& group) { group.SetAlignment(static_cast<ChildAlignment>(index)); });
}

Element Element::Style(const TextStyle& style) const {
  return Edit<Text>([=](Text& text) {
    Resize(text, style.size);
    text.SetColor(style.color);
    text.SetOutline(style.outline, style.outline.a > 0 ? Text::StandardOutline : 0);
  });
}

Element Element::FontSize(float size) const {
  return Edit<Text>([=](Text& text) { Resize(text, size); });
}

Element Element::AlignLeft() const {
  return Edit<Text>([](Text& text) { text.SetAlignment(TextAlign::Left); });
}

Element Element::AlignRight() const {
  return Edit<Text>([](Text& text) { text.SetAlignment(TextAlign::Right); });
}

// Reads the font size when the step runs, so it belongs after Style or FontSize, which would set
// the smallest size anew. A size of 40 may shrink to 30.
Element Element::Verbatim() const {
  // A name a little too long for its place shrinks before it loses its end to the ellipsis.
  constexpr float LeastShare = 0.75f;
  return Edit<Text>([](Text& text) {
    text.SetRichText(false);
    text.SetWrap(false);
    text.SetAutoSize(text.FontSize() * LeastShare);
    text.SetEllipsis(true);
  });
}

Element Element::Tint(Color color) const {
  return Edit<Graphic>([=](Graphic& graphic) { graphic.SetColor(color); });
}

Element Element::Hidden(bool hidden) const {
  return Do([=](Node& node) { node.SetActive(!hidden); });
}

// Uses the picture or text that the node already has; a node without one gets an invisible
// Touchable to catch the touches.
Element Element::Blocking() const {
  return Do([](Node& node) {
    Graphic* graphic = node.Find<Graphic>();
    (graphic ? *graphic : node.Add<Touchable>()).SetRaycastTarget(true);
  });
}

Element Element::With(Element child) const {
  return Changed([&](Recipe& r) { r.children.push_back(std::move(child)); });
}

Element Element::With(Elements children) const {
  return Changed([&](Recipe& r) { std::ranges::move(children, std::back_inserter(r.children)); });
}

// Shifts the index of the children already there, which matters to steps that fetch a child by
// number.
Element Element::Behind(Element child) const {
  return Changed([&](Recipe& r) { r.children.insert(r.children.begin(), std::move(child)); });
}

Element Element::Do(Step step) const {
  return Finally([step = std::move(step)](Node& node, Node&) { step(node); });
}

Element Element::Prepare(Step step) const {
  return Changed([&](Recipe& r) { r.preparations.push_back(std::move(step)); });
}

// The name is resolved at Build and applies to all final steps, including those chained before
// this call; a later call replaces the name.
Element Element::MainPart(std::string name) const {
  return Changed([&](Recipe& r) { r.mainPart = std::move(name); });
}

Element Element::Finally(FinalStep step) const {
  return Changed([&](Recipe& r) { r.steps.push_back(std::move(step)); });
}

}  // namespace peel::ui
