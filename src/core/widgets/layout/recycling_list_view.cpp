/*
 * Scrolls a long list with a small pool of items. A new count sizes the content to its full
 * length, and ReorganiseContent then works out the first row near the view from the scroll offset
 * and binds the pool to the rows from there on. Scrolling takes the same path but binds just the
 * rows that have entered. The pool is a ring, so a row that stays in range keeps its item.
 */
#include "core/widgets/layout/recycling_list_view.h"

#include "core/kit/containers.h"
#include "engine/base/log.h"
#include "engine/ui/controls/scroll_view.h"

namespace peel {
namespace {

/// Spare items on each side of the view.
constexpr int RowsAboveBelow = 1;

}  // namespace

RecyclingListView::RecyclingListView(Axis axis, ui::Element item, float itemLength,
                                     float rowPadding)
    : axis(axis), item(std::move(item)), itemLength(itemLength), rowPadding(rowPadding) {
  // Written as a negation so that a length that is not a number is refused too. Later code divides
  // by this length.
  if (!(RowLength() >= 1)) throw std::invalid_argument("The rows of a list need a length");
}

void RecyclingListView::OnWake() {
  Scroll().onValueChanged.Connect(this, [this](Vec2) {
    // Before the first count there are no items, and scrolling has nothing to bind.
    if (!childItems.empty()) ReorganiseContent(Rebind::Entering);
  });
}

ScrollView& RecyclingListView::Scroll() const { return GetNode().Get<ScrollView>(); }

float RecyclingListView::ViewportLength() const { return Scroll().Viewport().Size()[axis]; }

void RecyclingListView::SetRowCount(int count) {
  // The same count does nothing, even if the data behind it changed; UpdateRowCount and Refresh
  // bind regardless.
  if (std::exchange(rowCount, count) == count) return;
  UpdateContentLength();
  ReorganiseContent(Rebind::AllFromEnd);
}

void RecyclingListView::UpdateRowCount(int total) {
  rowCount = total;
  UpdateContentLength();
  ReorganiseContent(Rebind::All);
}

Ref<Node> RecyclingListView::GetRowItem(int row) const {
  // The range starts at -1 when the list is at its beginning, hence the lower limit of 0.
  const bool isBound = row >= std::max(0, sourceDataRowStart) && row < rowCount &&
                       row < sourceDataRowStart + std::ssize(childItems);
  return isBound ? &ItemOf(row) : nullptr;
}

float RecyclingListView::NormalizedPosition() const { return Scroll().NormalizedPosition()[axis]; }

void RecyclingListView::SetNormalizedPosition(float position) {
  axis == Horizontal ? Scroll().SetHorizontalNormalizedPosition(position)
                     : Scroll().SetVerticalNormalizedPosition(position);
}

float RecyclingListView::GetRowScrollPosition(int row) const {
  const float view = ViewportLength();
  const float range = Scroll().Content().Size()[axis] - view;
  // With rows of 100 and a view of 400, row 9 is centred at an offset of 950 - 200 = 750. Content
  // of 1900 can scroll by 1500, which makes a share of 0.5.
  const float start = (static_cast<float>(row) + 0.5f) * RowLength() - view / 2;
  const float share = range > 0 ? Clamp01(start / range) : 0;
  // A vertical position counts from the bottom, while rows count from the top.
  return axis == Horizontal ? share : 1 - share;
}

void RecyclingListView::ScrollToRow(int row) {
  SetNormalizedPosition(GetRowScrollPosition(row));
  StartRoutine(ScrollAgainRoutine(row));
}

// The view's size is only certain once this frame has been laid out.
Routine RecyclingListView::ScrollAgainRoutine(int row) {
  co_await EndOfFrame();
  SetNormalizedPosition(GetRowScrollPosition(row));
}

void RecyclingListView::UpdateContentLength() {
  if (rowCount <= 0) return;
  Node& content = Scroll().Content();
  Vec2 size = content.SizeDelta();
  // The last row has no gap after it: 10 rows of 90 with gaps of 10 give 990. Without the check
  // above, a count of 0 would give a negative length.
  size[axis] = RowLength() * static_cast<float>(rowCount) - rowPadding;
  content.SetSizeDelta(size);
}

bool RecyclingListView::CheckChildItems() {
  const float extent = std::max(ViewportLength(), preAllocLength);
  // The pool grows but does not shrink, so a smaller view keeps the items it has.
  if (!childItems.empty() && extent <= previousBuildLength) return false;
  previousBuildLength = extent;
  // A view of 530 with rows of 100 gives 5.8, rounded to 6, and the spare row on each side makes
  // 8.
  const int size = RoundToInt(extent / RowLength() + 0.5f) + 2 * RowsAboveBelow;
  const ui::Element placed = axis == Horizontal ? item.Width(itemLength).At(ui::anchor::Left)
                                                : item.Height(itemLength).Along(ui::anchor::Top);
  while (std::ssize(childItems) < size) childItems.emplace_back(placed.Build(Scroll().Content()));
  return true;
}

void RecyclingListView::ReorganiseContent(Rebind rebind) {
  if (rebind == Rebind::AllFromEnd) {
    Scroll().StopMovement();
    SetNormalizedPosition(1);
  }
  // CheckChildItems stands first so that it runs in every mode. When the pool has grown, the
  // modulo in ItemOf assigns rows to other items, so all of them must be bound again.
  const bool bindsAll = CheckChildItems() || rebind != Rebind::Entering;
  const Vec2 position = Scroll().Content().AnchoredPosition();
  const float scrolled = std::max(0.0f, axis == Horizontal ? -position.x : position.y);
  // An offset of 250 with rows of 100 gives 2 - 1 = 1, one row before the first visible one. The
  // offset is at least 0, so this is at least -1.
  const int start = TruncateToInt(scrolled / RowLength()) - RowsAboveBelow;
  const int oldStart = std::exchange(sourceDataRowStart, start);

  const int size = static_cast<int>(childItems.size());
  for (int row = start; row < start + size; ++row) {
    // Going from rows 1 to 8 to rows 3 to 10 binds 9 and 10 alone, which take over the items of 1
    // and 2.
    if (bindsAll || row < oldStart || row >= oldStart + size) UpdateChild(row);
  }
}

Node& RecyclingListView::ItemOf(int row) const {
  // The shift by one keeps row -1 from giving a negative index.
  return *childItems[static_cast<size_t>(row + RowsAboveBelow) % childItems.size()];
}

void RecyclingListView::UpdateChild(int row) {
  Node& child = ItemOf(row);
  const bool exists = row >= 0 && row < rowCount;
  if (exists && itemCallback) {
    const float start = RowLength() * static_cast<float>(row);
    const Vec2 pivot = child.Pivot();
    child.SetAnchoredPosition(axis == Horizontal ? Vec2(start + itemLength * pivot.x, 0)
                                                 : Vec2(0, -start - itemLength * (1 - pivot.y)));
    itemCallback(child, row);
  } else if (exists) {
    LogInfo("RecyclingListView is missing an ItemCallback, cannot function");
  }
  // The range can reach past either end of the list; items for such rows are hidden until a real
  // row claims them.
  child.SetActive(exists && itemCallback);
}

ui::Element ui::RecyclingList(std::string name, Axis axis, Element item, float itemLength,
                              float gap) {
  const Element content("content");
  // The content starts with no length, which UpdateContentLength fills in later. Its pivot lies at
  // the end where row 0 sits.
  if (axis == Vertical) {
    return ScrollList(std::move(name), content.Height(0).Pivot(anchor::Top))
        .Add<RecyclingListView>(axis, item, itemLength, gap);
  }
  return ScrollStrip(std::move(name), content.Width(0).Pivot(anchor::Left))
      .Add<RecyclingListHorizontalView>(item, itemLength, gap);
}

}  // namespace peel
