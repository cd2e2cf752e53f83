#pragma once

#include <cstdint>

namespace peel {

class LevelMode;
class Node;
class ScrollView;

/// The arithmetic that brings a book or a section of the shop into view. Reached through
/// MainMenuUIController.
class ListScrolling {
 public:
  /// The index of the top left one among a node's world corners.
  static constexpr int TopLeftCorner = 1;

  /// To that level, or to the mode's last when it has fewer.
  static void ScrollToSpesificLevelMode(const LevelMode& levelMode, int64_t level, Node& content,
                                        ScrollView& scrollRect);
  static void ScrollToCurrentLevelMode(const LevelMode& levelMode, Node& content,
                                       ScrollView& scrollRect);
  /// To the top when the list has no card of that level.
  static void ScrollingToTargetLevel(const LevelMode& levelMode, int64_t targetLevel, Node& content,
                                     ScrollView& scrollRect);

  /// How far a corner of `rectTarget` lies from the top of the first child to that of the last.
  /// `flipped` counts from the last and stays within 0 to 1, as a scroll view does.
  static float GetNormalizedPositionY(Node& content, const Node& rectTarget, bool flipped,
                                      int targetCornerIndex);
  static float GetNormalizedPositionYFromTargetSiblingIndex(Node& content, int targetSiblingIndex);
  /// A rougher measure, from the object's anchored height, that the shop uses.
  static float GetNormalizedPosition(const ScrollView& scroll, const Node& obj, bool flip);
};

}  // namespace peel
