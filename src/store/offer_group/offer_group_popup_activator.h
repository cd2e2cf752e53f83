#pragma once

#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "store/offer_group/offer_group_entry_choice.h"

namespace peel {

class OfferPopup;

/// Opens the popup of the current offer group. Its node is inactive until a popup is asked for;
/// each activation checks the group afresh, and it goes inactive again once the popups are hidden.
/// The first activation of its life waits for the menu to allow start-of-session popups.
class OfferGroupPopupActivator : public Component {
 public:
  /// The nodes that hold each kind's OfferPopup. Either may be missing.
  struct View {
    Ref<Node> collectionEventPopup;
    Ref<Node> progressiveOfferPopup;
  };

  explicit OfferGroupPopupActivator(View view) : view(view) {}

  void CheckCurrentOfferGroup();
  void ShowPopupUI();
  void ShowActiveOfferGroupPopupUI();
  /// Resumes what this activator paused, hides both popups and goes inactive 0.2 s later.
  void HideAllPopups();
  void HideActivator();
  /// The popups belong to the scene that they opened over: a change of scene puts them away at
  /// once. What they paused has gone with the old scene.
  void OnSceneChanged();

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// The popup that will show for the current group, or null when none will.
  OfferPopup* ChosenPopup() const;
  OfferPopup* PopupOn(const Ref<Node>& node) const;
  bool IsAnyPopupShowing() const;
  Routine HideLaterRoutine();

  View view;
  bool isFirstTime = true;
  /// Whether the level and the ad break are paused by this activator's popup.
  bool hasPausedPlay = false;
  RoutineHandle hideLater;
};

}  // namespace peel
