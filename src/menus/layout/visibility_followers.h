#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace peel {

/// Tells when its node comes into view and leaves it.
class ActivityWatcher : public Component {
 public:
  Signal<> onEnabled, onDisabled;

 private:
  void OnEnable() override { onEnabled.Raise(); }
  void OnDisable() override { onDisabled.Raise(); }
};

using ObjectWithSpacerUI = ActivityWatcher;
using SectionItemUI = ActivityWatcher;

/// Shows the spacers that belong to an element only while that element is visible.
class ObjectSpacerUI : public Component {
 public:
  struct Spacer {
    Ref<Node> goObjectUI;
    std::vector<Ref<Node>> goSpacers;
  };

  explicit ObjectSpacerUI(std::vector<Spacer> spacerObjects)
      : spacerObjects(std::move(spacerObjects)) {}

  void HandleEnabledObjectSpacerUI() { SwitchSpacersOf(/*isVisible=*/true); }
  void HandleDisabledObjectSpacerUI() { SwitchSpacersOf(/*isVisible=*/false); }

 private:
  void OnWake() override;
  void SwitchSpacersOf(bool isVisible) const;

  std::vector<Spacer> spacerObjects;
};

/// Hides a section's header or frame while none of its items is switched on.
class SectionUI : public Component {
 public:
  SectionUI(Ref<Node> section, std::vector<Ref<Node>> items)
      : section(section), items(std::move(items)) {}

  void EnableSectionUI();
  void DisableSectionUI();

 private:
  void OnWake() override;

  Ref<Node> section;
  std::vector<Ref<Node>> items;
};

}  // namespace peel
