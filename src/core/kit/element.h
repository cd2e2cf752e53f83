#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/theme/theme.h"
#include "engine/scene/node.h"
#include "engine/ui/layout/layout.h"

namespace peel::ui {

/// Points of a rectangle, as fractions of it.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

/// Room on each side: one length for all, two for the sides and the ends, or all four.
struct Margins {
  constexpr Margins(float all = 0) : Margins(all, all) {}
  constexpr Margins(float sides, float ends) : Margins(sides, ends, sides, ends) {}
  constexpr Margins(float left, float top, float right, float bottom)
      : left(left), top(top), right(right), bottom(bottom) {}

  float left, top, right, bottom;
};

/// The first node of that name below `node`, active or not. Throws when there is none.
Node& PartOf(Node& node, std::string_view name);

class Element;
using Elements = std::vector<Element>;

/// The description of one node of a view and all below it. It is a cheap, immutable value: each
/// modifier returns a changed copy, and `Build` turns it into nodes, as often as it is called.
///
/// An element is as large as its content unless it is given a size; with neither, it covers its
/// parent. A column, row or grid places it; anywhere else it is centred. `At`, `Fill` and `Along`
/// place it by hand in any parent.
class [[nodiscard]] Element {
 public:
  using Step = std::function<void(Node&)>;

  /// A bare node.
  explicit Element(std::string name = "group");

  /// Makes the nodes as the last child of `parent`. Their components wake once all exist.
  Node& Build(Node& parent) const;

  // ---- Reaching it later

  /// What a player can touch or read is named after the controller's field that holds it.
  Element Name(std::string name) const;
  /// Points `ref` at the node, or at the first `T` in it: a button's Text is its label.
  /// `ref` must last until `Build`.
  template <class T>
  Element Into(Ref<T>& ref) const {
    return Finally([&ref](Node& node, Node& mainPart) { ref = Pick<T>(node, mainPart); });
  }
  /// The same, appending to a list.
  template <class T>
  Element Into(std::vector<Ref<T>>& refs) const {
    return Finally(
        [&refs](Node& node, Node& mainPart) { refs.push_back(Pick<T>(node, mainPart)); });
  }
  /// The same for one of the parts that a widget's comment names.
  template <class T>
  Element Part(std::string name, Ref<T>& ref) const {
    return Finally([name = std::move(name), &ref](Node& node, Node&) {
      Node& part = PartOf(node, name);
      ref = Pick<T>(part, part);
    });
  }

  // ---- Size

  Element Size(Vec2 size) const { return Width(size.x).Height(size.y); }
  Element Size(float width, float height) const { return Size({width, height}); }
  Element Width(float width) const;
  Element Height(float height) const;
  /// Takes a share of the spare room along its column or row.
  Element Grow(float share = 1) const;
  /// Is as wide as its column, or as tall as its row.
  Element Stretch() const;

  // ---- Placing by hand

  /// Pins that point of it to the same point of its parent, then moves it by `offset` (y up).
  Element At(Vec2 point, Vec2 offset = Vec2(0)) const;
  /// Centres it on that point of its parent, as a badge sits on a corner.
  Element CenteredAt(Vec2 point, Vec2 offset = Vec2(0)) const;
  /// Covers its parent.
  Element Fill(Margins margins = {}) const;
  /// Lies along the whole of one side of its parent: `anchor::Top`, `Bottom`, `Left` or `Right`.
  Element Along(Vec2 side, Margins margins = {}) const;
  /// The point that it scales and turns about: its centre, or where it is pinned if its size
  /// follows its content.
  Element Pivot(Vec2 point) const;
  Element Rotate(float degrees) const;
  Element Scale(float scale) const;

  // ---- For a column, row, grid, panel or list

  Element Gap(float gap) const;
  Element Padding(Margins padding) const;
  /// Where the children gather; the centre by default.
  Element Align(Vec2 point) const;

  // ---- For a text, or a widget with a label

  Element Style(const TextStyle& style) const;
  Element FontSize(float size) const;
  Element AlignLeft() const;
  Element AlignRight() const;
  /// Shows a text that a player wrote: no tags, one line, cut with an ellipsis.
  Element Verbatim() const;

  // ---- For anything

  /// Sets the colour of its picture or text.
  Element Tint(Color color) const;
  /// Starts inactive.
  Element Hidden(bool hidden = true) const;
  /// Takes the touches that land on it, so that nothing behind it does.
  Element Blocking() const;
  /// Adds a child in front of the others.
  Element With(Element child) const;
  Element With(Elements children) const;
  /// Adds a child behind the others. To hide behind the element's own picture, use a Stack.
  Element Behind(Element child) const;

  /// Adds a component; a later `Into` can fetch it.
  template <std::derived_from<Component> T, class... Args>
  Element Add(Args... args) const {
    return Do([args...](Node& node) { node.Add<T>(args...); });
  }
  /// Runs `step` on the node, once its children exist and before anything wakes.
  Element Do(Step step) const;
  /// The same for the first `T` in it.
  template <class T>
  Element Edit(std::function<void(T&)> step) const {
    return Finally(
        [step = std::move(step)](Node& node, Node& mainPart) { step(*Pick<T>(node, mainPart)); });
  }

  // ---- For making widgets

  /// Takes the spare room along that axis, whichever way its parent runs.
  Element Flexible(Axis axis) const;
  /// Runs `step` on the node before its children exist.
  Element Prepare(Step step) const;
  /// Names the part that `Into`, `Edit` and `Tint` look at first.
  Element MainPart(std::string name) const;

 private:
  struct Recipe;
  using FinalStep = std::function<void(Node& node, Node& mainPart)>;

  template <class T>
  static Ref<T> Pick(Node& node, Node& mainPart) {
    if constexpr (std::is_same_v<T, Node>) {
      return node;
    } else {
      T* found = mainPart.Find<T>();
      if (!found) found = node.FindInChildren<T>(Search::IncludeInactive);
      return found ? *found : node.Get<T>();
    }
  }

  Element Finally(FinalStep step) const;
  template <class Change>
  Element Changed(Change change) const;

  std::shared_ptr<const Recipe> recipe;
};

}  // namespace peel::ui
