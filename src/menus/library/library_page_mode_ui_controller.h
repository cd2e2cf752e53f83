#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"
#include "menus/library/library_content.h"

namespace peel {

class BookUI;
class BookUITLE;
class MenuPage;
class ScrollView;

/// Fills the home page's Progress and Complete pages, as things stood when the menu loaded. The
/// linear first-time flow has neither.
class LibraryPageModeUIController : public SceneSingleton<LibraryPageModeUIController> {
 public:
  struct Page {
    Ref<MenuPage> page;
    Ref<ScrollView> scrollRect;
    Ref<Node> content;
  };

  LibraryPageModeUIController(Page progress, Page complete)
      : progress(progress), complete(complete) {}

  /// Decides afresh what a tap does on the Complete page's event books, after one was bought.
  void RefreshTLE1000BookSettings();

 private:
  void OnWake() override;
  Routine InitializeLibraryContent();
  Routine SpawnCards(Page target, std::vector<InstantiatedLevel> entries, int rememberedIndex);
  void RouteTaps(BookUI& card, bool isOnCompletePage);
  void OfferReplay(const BookUITLE& card);

  Page progress;
  Page complete;
  std::vector<Ref<BookUI>> refreshedCards;
};

}  // namespace peel
