#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Where the player was in the menu. It outlasts the scene, so that a level leads back there.
namespace peel {

/// The book last opened from the Normal or the Hard page.
class NormalHardPageMenuUI {
 public:
  static constexpr std::string_view PrefsLastLevelModeId = "last_levelmode_id";

  /// 0 until one is opened in this run.
  static int LastOpenedLevel() { return lastOpenedLevel; }
  static void SetLastOpenedLevel(int level) { lastOpenedLevel = level; }
  /// This one is saved.
  static std::string LastOpenedLevelModeId();
  static void SetLastOpenedLevelModeId(std::string_view levelModeId);

 private:
  static inline int lastOpenedLevel = 0;
};

/// The home page's sub-page, and the card last opened on two of them.
class HomePageMenuUI {
 public:
  enum class PageMenu { Normal = 0, Premium = 1, Hard = 2, Progress = 3, Complete = 4 };
  static constexpr int PageMenuCount = 5;

  static PageMenu LastOpenedHomePageMenu() { return lastOpenedHomePageMenu; }
  /// The linear first-time flow has only the Normal page.
  static void SetLastOpenedHomePageMenu(PageMenu pageMenu);

  static int LastProgressBookSiblingIndex() { return lastProgressBook; }
  static void SetLastProgressBookSiblingIndex(int index) { lastProgressBook = std::max(index, 0); }
  static int LastCompleteBookSiblingIndex() { return lastCompleteBook; }
  static void SetLastCompleteBookSiblingIndex(int index) { lastCompleteBook = std::max(index, 0); }
  /// For whichever of the two is the remembered page, if either is.
  static void SetLastProgressOrCompleteBookSiblingIndex(int index);

 private:
  static inline PageMenu lastOpenedHomePageMenu = PageMenu::Normal;
  static inline int lastProgressBook = 0;
  static inline int lastCompleteBook = 0;
};

/// The page on which a collection book was last seen.
class HomeCollectionPageMenuUI {
 public:
  enum class PageMenu { Collection = 0, Progress = 1, Complete = 2 };

  static PageMenu LastOpenedHomeCollectionPageMenu() { return lastOpened; }
  static void SetLastOpenedHomeCollectionPageMenu(PageMenu pageMenu) { lastOpened = pageMenu; }

 private:
  static inline PageMenu lastOpened = PageMenu::Collection;
};

/// Returns all three to their state at launch.
void ForgetRememberedPages();

}  // namespace peel
