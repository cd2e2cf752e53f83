#pragma once

#include <optional>

#include "core/kit/element.h"
#include "core/widgets/tab_controller.h"

namespace peel {

/// A page of a tab bar. One that is not selected stays active, unseen and untouchable.
class MenuPage : public TabContent {
 public:
  MenuPage(Ref<Node> goContentPage, Ref<Node> goLockedPage)
      : goContentPage(goContentPage), goLockedPage(goLockedPage) {}

  void Select() override;
  void Deselect() override;
  /// Sets `isLocked`, and has a page that is already open show it.
  void SetLocked(bool locked);

  /// What the page's feature builds into.
  Node& ContentPage() const { return *goContentPage; }

 private:
  void ShowContentOrLock() const;

  Ref<Node> goContentPage;
  Ref<Node> goLockedPage;
};

/// A MenuPage that covers its parent. While it is locked it shows `locked`, if there is one.
ui::Element TabPage(std::string name, ui::Elements content,
                    std::optional<ui::Element> locked = std::nullopt);

}  // namespace peel
