#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

class TabController;

/// Base of the button of a tab.
class TabIndicator : public Component {
 public:
  virtual void Initialize() { Deselect(); }
  virtual void Select() = 0;
  virtual void Deselect() = 0;

  Ref<TabController> tabController;
  bool interactable = true;
};

/// Base of the page that a tab shows. Its state and signals are for its subclass to keep.
class TabContent : public Component {
 public:
  virtual void Initialize() { Deselect(); }
  virtual void Select() = 0;
  virtual void Deselect() = 0;

  bool IsSelected() const { return isSelected; }
  void SetSelected(bool selected) { isSelected = selected; }

  bool isLocked = false;
  Signal<> onSelected, onDeselected;

 private:
  bool isSelected = false;
};

/// A tab and its page; either may be missing.
struct TabData {
  Ref<TabIndicator> tabIndicator;
  Ref<TabContent> tabContent;

  void Select() const;
  void Deselect() const;
};

/// Keeps one of its tabs selected, and all the others not.
class TabController : public Component {
 public:
  explicit TabController(std::vector<TabData> tabPages = {}) : tabPages(std::move(tabPages)) {}

  const std::vector<TabData>& TabPages() const { return tabPages; }
  void AddPage(TabData page) { tabPages.push_back(std::move(page)); }
  /// The first page with that indicator, or -1.
  int GetPageId(Ref<TabIndicator> indicator) const;

  /// Deselects every page. Nothing can be selected before this.
  virtual void Initialize();
  /// Selects it even when it is selected already, but not while its content is locked.
  virtual void SelectPage(Ref<TabIndicator> tabIndicator);
  void SelectPage(int tabId) { SelectPage(tabPages.at(static_cast<size_t>(tabId)).tabIndicator); }

  /// Locks count: a content that was locked twice must be unlocked twice.
  void AddForcedLockedTabContent(Ref<TabContent> content);
  void RemoveForcedLockedTabContent(Ref<TabContent> content);

  Signal<TabIndicator&> onSelected;

 private:
  bool CanSelect(Ref<TabIndicator> indicator) const;

  std::vector<TabData> tabPages;
  std::vector<Ref<TabContent>> forceLockTabContents;
  bool isInitialized = false;
};

}  // namespace peel
