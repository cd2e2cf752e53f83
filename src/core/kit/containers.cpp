/*
 * Builds the elements that arrange others: lines, grids, layers, scrolling views and whole
 * screens. Each is a chain of modifiers on a bare Element, so no node is touched until Build runs
 * the stored steps. Layouts and the canvas are added in Prepare, before the children exist, while
 * the scroll view waits for Do because it needs its content node.
 */
#include "core/kit/containers.h"

#include "engine/ui/canvas.h"
#include "engine/ui/clip.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/linear_layout.h"
#include "engine/ui/safe_area.h"

namespace peel::ui {
namespace {

Element Linear(std::string name, Axis direction, float gap, Elements children) {
  return Element(std::move(name))
      .Prepare([=](Node& node) { node.Add<LinearLayout>(direction, gap); })
      .With(std::move(children));
}

// The content must stay the first child, since Child(0) is looked up at Build; a Behind on the
// result would put another node there. A vertical scroller pins the content to its top edge and
// across its width, so extra length runs off the bottom; a horizontal one pins it to the left
// edge.
Element Scroller(std::string name, Axis axis, Element content) {
  return Element(std::move(name))
      .With(content.Along(axis == Vertical ? anchor::Top : anchor::Left))
      .Flexible(Horizontal)
      .Blocking()
      .Add<Clip>()
      .Do([axis](Node& node) { node.Add<ScrollView>(node.Child(0), axis); });
}

}  // namespace

Column::Column(Elements children)
    : Element(Linear("column", Vertical, space::Medium, std::move(children))) {}

Row::Row(Elements children)
    : Element(Linear("row", Horizontal, space::Small, std::move(children))) {}

Stack::Stack(Elements children) : Element(Element("stack").With(std::move(children))) {}

Element Grid(int columns, Vec2 cellSize, Elements children) {
  return Element("grid")
      .Prepare([=](Node& node) {
        auto& grid = node.Add<GridLayout>(cellSize, Vec2(space::Small));
        grid.SetConstraint(GridConstraint::FixedColumns, columns);
        grid.SetAlignsLastLine(true);
      })
      .With(std::move(children));
}

Element Spacer() { return Element("spacer").Grow(); }

Element Spacer(float length) { return Element("spacer").Size(length, length); }

// A count of zero or less gives an empty list.
Elements Repeat(int count, const std::function<Element(int)>& make) {
  Elements elements;
  for (int index = 0; index < count; ++index) elements.push_back(make(index));
  return elements;
}

// Scroller already takes spare width; a list takes spare height as well.
Element ScrollList(std::string name, Element content) {
  return Scroller(std::move(name), Vertical, std::move(content)).Flexible(Vertical);
}

Element ScrollStrip(std::string name, Element content) {
  return Scroller(std::move(name), Horizontal, std::move(content));
}

Element InSafeArea(Elements children) {
  return Element("safeArea").Fill().With(std::move(children)).Add<SafeArea>();
}

Element ScreenCanvas(std::string name, int sortingOrder, Elements children) {
  return Element(std::move(name))
      .Fill()
      .Prepare([sortingOrder](Node& node) {
        node.SetLayer(Layer::UI());
        Canvas::Lift(node, sortingOrder);
      })
      .With(std::move(children));
}

}  // namespace peel::ui
