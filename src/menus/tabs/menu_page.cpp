/*
 * Shows and hides a tab page through its CanvasGroup and raises a signal when the selection
 * changes. Selecting a page, or locking it while it is selected, ends in one helper that turns on
 * either the content or the locked node. TabPage builds a page with its group already hidden.
 */
#include "menus/tabs/menu_page.h"

#include "core/kit/containers.h"
#include "engine/ui/canvas_group.h"

namespace peel {
namespace {

void SetShown(CanvasGroup& group, bool shown) {
  group.SetAlpha(shown ? 1 : 0);
  group.SetInteractable(shown);
  group.SetBlocksRaycasts(shown);
}

}  // namespace

void MenuPage::Select() {
  if (IsSelected()) return;
  SetSelected(true);
  SetShown(GetNode().Get<CanvasGroup>(), true);
  ShowContentOrLock();
  onSelected.Raise();
}

void MenuPage::Deselect() {
  if (!IsSelected()) return;
  SetSelected(false);
  SetShown(GetNode().Get<CanvasGroup>(), false);
  onDeselected.Raise();
}

void MenuPage::SetLocked(bool locked) {
  isLocked = locked;
  if (IsSelected()) ShowContentOrLock();
}

void MenuPage::ShowContentOrLock() const {
  // Either node may be absent. A page without a locked variant shows nothing while it is locked,
  // because its content is still turned off.
  if (goLockedPage) goLockedPage->SetActive(isLocked);
  if (goContentPage) goContentPage->SetActive(!isLocked);
}

ui::Element TabPage(std::string name, ui::Elements content, std::optional<ui::Element> locked) {
  ui::Elements variants{ui::Stack(std::move(content)).Name("page").Fill()};
  if (locked) variants.push_back(ui::Stack{*locked}.Name("locked").Fill().Hidden());
  return ui::Stack(std::move(variants)).Name(std::move(name)).Fill().Do([](Node& node) {
    SetShown(node.Add<CanvasGroup>(), false);
    node.Add<MenuPage>(node.FindChild("page"), node.FindChild("locked"));
  });
}

}  // namespace peel
