#pragma once

#include <initializer_list>

#include "core/kit/element.h"

namespace peel::ui {

/// Children from top to bottom.
struct Column : Element {
  Column(std::initializer_list<Element> children) : Column(Elements(children)) {}
  explicit Column(Elements children = {});
};

/// Children from left to right.
struct Row : Element {
  Row(std::initializer_list<Element> children) : Row(Elements(children)) {}
  explicit Row(Elements children = {});
};

/// Children on top of one another, the last in front. It is as large as the largest of
/// those that have a size and are not placed by hand.
struct Stack : Element {
  Stack(std::initializer_list<Element> children) : Stack(Elements(children)) {}
  explicit Stack(Elements children = {});
};

/// Equal cells in rows of `columns`.
Element Grid(int columns, Vec2 cellSize, Elements children = {});

/// Takes the spare room of a column or row.
Element Spacer();
/// A fixed amount of room.
Element Spacer(float length);

/// `count` elements made by `make(index)`.
Elements Repeat(int count, const std::function<Element(int)>& make);

/// A ScrollView that moves a column or grid up and down, clipped. Give it a size, or let it grow.
Element ScrollList(std::string name, Element content);
/// The same for a row, from side to side.
Element ScrollStrip(std::string name, Element content);

/// Covers the part of the screen that no notch or banner takes. Its parent must cover the screen.
Element InSafeArea(Elements children);

/// An overlay Canvas of the game's size, which covers the screen; inside another canvas it only
/// overrides the sorting order. Backdrops go straight in, the rest `InSafeArea`.
Element ScreenCanvas(std::string name, int sortingOrder, Elements children = {});

}  // namespace peel::ui
