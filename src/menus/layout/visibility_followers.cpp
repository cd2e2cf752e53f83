/*
 * Switches spacers and section nodes on or off after the nodes they belong to. Each component puts
 * a watcher on its nodes, and a signal starts a pass over the whole list.
 */
#include "menus/layout/visibility_followers.h"

#include <algorithm>

namespace peel {

void ObjectSpacerUI::OnWake() {
  for (const Spacer& spacer : spacerObjects) {
    auto& watcher = spacer.goObjectUI->Add<ObjectWithSpacerUI>();
    watcher.onEnabled.Connect(this, &ObjectSpacerUI::HandleEnabledObjectSpacerUI);
    watcher.onDisabled.Connect(this, &ObjectSpacerUI::HandleDisabledObjectSpacerUI);
  }
  // The two passes together give spacers of both visible and hidden elements their starting state.
  HandleEnabledObjectSpacerUI();
  HandleDisabledObjectSpacerUI();
}

void ObjectSpacerUI::SwitchSpacersOf(bool isVisible) const {
  for (const auto& [element, spacers] : spacerObjects) {
    if ((element && element->IsActiveInHierarchy()) != isVisible) continue;
    for (const Ref<Node>& spacer : spacers) {
      if (spacer) spacer->SetActive(isVisible);
    }
  }
}

void SectionUI::OnWake() {
  for (const Ref<Node>& item : items) {
    auto& watcher = item->Add<SectionItemUI>();
    watcher.onEnabled.Connect(this, &SectionUI::EnableSectionUI);
    watcher.onDisabled.Connect(this, &SectionUI::DisableSectionUI);
  }
  // This can only hide; a section with an item on keeps its state.
  DisableSectionUI();
}

void SectionUI::EnableSectionUI() {
  const auto isVisible = [](Ref<Node> item) { return item && item->IsActiveInHierarchy(); };
  if (section && std::ranges::any_of(items, isVisible)) section->SetActive(true);
}

void SectionUI::DisableSectionUI() {
  // Tests the item's own switch, so hiding a parent doesn't switch the section off.
  const auto isOn = [](Ref<Node> item) { return item && item->IsActive(); };
  if (section && std::ranges::none_of(items, isOn)) section->SetActive(false);
}

}  // namespace peel
