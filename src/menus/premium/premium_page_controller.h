#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/scene/node.h"

namespace peel {

class BookUI;
class BookUITLE;
class MenuFilterPremiumUI;
class MenuPage;
class ScrollView;

/// The premium page: every paid book, under a bar of chips that filters them by category. The
/// choice and the scroll positions last for the run.
class PremiumPageController : public Component {
 public:
  struct View {
    Ref<ScrollView> scrollRectCategoryFilter, scrollRectContent;
    /// In the bar's order, the one for all categories first.
    std::vector<Ref<MenuFilterPremiumUI>> menuFilterPremiums;
    std::vector<Ref<BookUI>> books;
    /// The events' books, which hide themselves until they are offered.
    std::vector<Ref<BookUITLE>> eventBooks;
    Ref<Node> noticeEmpty;
  };

  static void AddTo(MenuPage& page);
  explicit PremiumPageController(View view) : view(std::move(view)) {}

  static BookCategory LastSelectedCategory() { return lastSelectedCategory; }
  /// Forgets the category and the scroll positions.
  static void OnDeleteAccount() {
    lastSelectedCategory = BookCategory::None;
    verticalScrollPos = 1;
  }

  void SelectCategory(const MenuFilterPremiumUI& selectedMenuFilterPremium);
  void ResetScrollRectContent() const;

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(RestoreRoutine()); }

  Routine RestoreRoutine();
  void ApplyCategoryFilter(BookCategory category) const;
  /// The place of its chip in the bar, from 1.
  static int GetIndexOfCategory(BookCategory category);

  static inline BookCategory lastSelectedCategory = BookCategory::None;
  static inline float verticalScrollPos = 1;

  View view;
};

}  // namespace peel
