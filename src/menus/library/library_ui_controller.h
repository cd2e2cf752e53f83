#pragma once

#include <array>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"
#include "menus/library/library_content.h"

namespace peel {

class CanvasGroup;
class MenuPage;
class ScrollView;

namespace ui {
class PopupFrame;
class TabStrip;
}  // namespace ui

/// The popup that lists the player's started and finished books. Its cards are made when it is
/// first opened, one a frame, and are not renewed during this visit to the menu.
class LibraryUIController : public SceneSingleton<LibraryUIController> {
 public:
  struct Tab {
    Ref<MenuPage> page;
    Ref<ScrollView> scrollRect;
  };
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<CanvasGroup> canvasGroup;
    Ref<ui::TabStrip> tabStrip;
    /// In progress, then completed.
    std::array<Tab, 2> tabs;
  };

  static void AddTo(Node& menu);
  explicit LibraryUIController(View view) : view(view) {}

  bool IsShowing() const { return isShowing; }
  bool HasFinishedSpawnedAllBooks() const { return spawnedTabFinishedCount == view.tabs.size(); }

  /// Does nothing while it is showing.
  void ShowPopup();
  void HidePopup();

 private:
  void OnWake() override;
  void CheckPanelSize() const;
  void SelectPage(int index) const;
  void SetScrollingEnabled(bool enabled) const;
  void UpdateCanvas() const;
  void SpawnAllBooks();
  Routine SpawnBooks(Tab tab, std::vector<InstantiatedLevel> entries);

  View view;
  Sequence sequence;
  size_t spawnedTabFinishedCount = 0;
  bool hasShowPopupFirstTime = false;
  bool isShowing = false;
};

}  // namespace peel
