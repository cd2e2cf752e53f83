/*
 * Converts a level or a node into the vertical position of a scroll view, where 1 is the top and 0
 * the bottom. The level calls narrow down to ScrollingToTargetLevel, which finds the matching card
 * and measures it against the list's active rows. The shop's measure, GetNormalizedPosition,
 * stands apart and works from anchored offsets instead of world corners.
 */
#include "menus/main/list_scrolling.h"

#include "core/levels/level.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_ui.h"

namespace peel {

void ListScrolling::ScrollToSpesificLevelMode(const LevelMode& levelMode, int64_t level,
                                              Node& content, ScrollView& scrollRect) {
  // Only the upper end is limited: level 250 in a mode of 200 levels becomes 200.
  ScrollingToTargetLevel(levelMode, std::min(level, levelMode.Chapter().LevelCount()), content,
                         scrollRect);
}

void ListScrolling::ScrollToCurrentLevelMode(const LevelMode& levelMode, Node& content,
                                             ScrollView& scrollRect) {
  ScrollToSpesificLevelMode(levelMode, Level::GetSelected(levelMode), content, scrollRect);
}

void ListScrolling::ScrollingToTargetLevel(const LevelMode& levelMode, int64_t targetLevel,
                                           Node& content, ScrollView& scrollRect) {
  const std::vector<Ref<BookUI>> cards = content.FindAllInChildren<BookUI>();
  const auto target = std::ranges::find_if(
      cards, [&](Ref<BookUI> card) { return card->Shows(levelMode, targetLevel); });
  scrollRect.SetVerticalNormalizedPosition(
      target == cards.end()
          ? 1
          : GetNormalizedPositionY(content, (*target)->GetNode(), true, TopLeftCorner));
}

float ListScrolling::GetNormalizedPositionY(Node& content, const Node& rectTarget, bool flipped,
                                            int targetCornerIndex) {
  // World corners are read below, so pending layout work has to be done first or they would give
  // the places from before the last change.
  Layouts::Get().Flush();
  const auto heightOf = [](const Node& node, int corner) {
    return node.WorldCorners().at(static_cast<size_t>(corner)).y;
  };
  // A child that is switched off is not laid out, so its place means nothing.
  std::vector<const Node*> rows;
  for (const auto& child : content.Children()) {
    if (child->IsActive()) rows.push_back(child.get());
  }
  const float first = rows.empty() ? 0 : heightOf(*rows.front(), TopLeftCorner);
  const float last = rows.empty() ? 0 : heightOf(*rows.back(), TopLeftCorner);
  // With tops at 900 for the first row, 100 for the last and 700 for the target, the share is -200
  // / -800 = 0.25, or 0.75 when flipped. An empty list or a single row leaves nothing to divide
  // by, so the share is 0, which flipped means the top.
  const float share = Approximately(first, last)
                          ? 0
                          : (heightOf(rectTarget, targetCornerIndex) - first) / (last - first);
  return flipped ? Clamp01(1 - share) : share;
}

float ListScrolling::GetNormalizedPositionYFromTargetSiblingIndex(Node& content,
                                                                  int targetSiblingIndex) {
  // An index outside the list gives the top, as a missing card does above.
  if (targetSiblingIndex < 0 || targetSiblingIndex >= content.ChildCount()) return 1;
  return GetNormalizedPositionY(content, content.Child(targetSiblingIndex), true, TopLeftCorner);
}

float ListScrolling::GetNormalizedPosition(const ScrollView& scroll, const Node& obj, bool flip) {
  constexpr float UnitsPerList = 1000;
  const float order = static_cast<float>(obj.SiblingIndex()) /
                      static_cast<float>(std::max(1, scroll.Content().ChildCount()));
  // An object anchored at 1, placed at -400, third of 8 children, has a depth of 1 + 400 + 0.25 =
  // 401.25 and so a position of about 0.6. Here it is the unflipped value that has the top at 1,
  // the reverse of GetNormalizedPositionY.
  const float depth =
      scroll.GetNode().GetAnchoring().anchorMin.y - obj.AnchoredPosition().y + order;
  const float position = Clamp01(1 - depth / UnitsPerList);
  return flip ? 1 - position : position;
}

}  // namespace peel
