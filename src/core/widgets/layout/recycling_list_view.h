#pragma once

#include <vector>

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {

class ScrollView;

/// Shows a list of any length in the scroll view beside it, with just enough items to fill the
/// view: those that leave on one side are bound to the rows that enter on the other.
/// Build it with ui::RecyclingList.
class RecyclingListView : public Component {
 public:
  /// Each item is built from `item`, and is `itemLength` long along the axis.
  RecyclingListView(Axis axis, ui::Element item, float itemLength, float rowPadding);

  int RowCount() const { return rowCount; }
  /// Another count binds every item afresh, at the right end or the top.
  void SetRowCount(int count);
  /// Binds every item afresh, and stays where it is.
  void UpdateRowCount(int total);
  void Refresh() { ReorganiseContent(Rebind::AllFromEnd); }
  void Clear() { SetRowCount(0); }
  /// The item that shows a row; empty when that is out of sight.
  Ref<Node> GetRowItem(int row) const;

  /// From 0 at the left or bottom end to 1 at the right or top.
  float NormalizedPosition() const;
  void SetNormalizedPosition(float position);
  /// The position that centres a row, as far as the ends allow.
  float GetRowScrollPosition(int row) const;
  void ScrollToRow(int row);

  /// Fills an item with the data of a row. Set it before the count.
  Callback<Node& /*item*/, int /*row*/> itemCallback;
  /// The least length of view that it makes items for.
  float preAllocLength = 0;

 private:
  enum class Rebind { Entering, All, AllFromEnd };

  void OnWake() override;
  ScrollView& Scroll() const;
  float RowLength() const { return itemLength + rowPadding; }
  float ViewportLength() const;
  void UpdateContentLength();
  /// Answers whether the pool had to be sized anew.
  bool CheckChildItems();
  void ReorganiseContent(Rebind rebind);
  Node& ItemOf(int row) const;
  void UpdateChild(int row);
  Routine ScrollAgainRoutine(int row);

  Axis axis;
  ui::Element item;
  float itemLength;
  float rowPadding;
  int rowCount = 0;
  /// A ring: a row's item is the one at its number modulo the size.
  std::vector<Ref<Node>> childItems;
  /// The first row that has an item, which is -1 at the start of the list.
  int sourceDataRowStart = 0;
  float previousBuildLength = 0;
};

/// The list that runs from left to right.
class RecyclingListHorizontalView : public RecyclingListView {
 public:
  RecyclingListHorizontalView(ui::Element item, float itemWidth, float rowPadding)
      : RecyclingListView(Horizontal, std::move(item), itemWidth, rowPadding) {}
};

namespace ui {

/// A scroll view with a RecyclingListView. Give it a size, or let it grow.
Element RecyclingList(std::string name, Axis axis, Element item, float itemLength,
                      float gap = space::Small);

}  // namespace ui
}  // namespace peel
