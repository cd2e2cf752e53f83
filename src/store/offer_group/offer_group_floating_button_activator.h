#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/routine/routines.h"

namespace peel {

class CollectionFloatingProgressBar;
class OfferGroupFloatingButton;

/// Shows on the menu the floating button of the current offer group, in the button generation
/// that the menu's look uses; a collection event's comes with its bar.
class OfferGroupFloatingButtonActivator : public SceneSingleton<OfferGroupFloatingButtonActivator> {
 public:
  /// The new-look pair may be missing.
  struct View {
    Ref<OfferGroupFloatingButton> floatingButton;
    Ref<CollectionFloatingProgressBar> collectionFloatingProgressBar;
    Ref<OfferGroupFloatingButton> floatingButtonV2;
    Ref<CollectionFloatingProgressBar> collectionFloatingProgressBarV2;
  };

  /// Builds both generations, hidden, and the activator as the last child of `parent`.
  static OfferGroupFloatingButtonActivator& AddTo(Node& parent);
  explicit OfferGroupFloatingButtonActivator(View view) : view(view) {}

  void CheckCurrentOfferGroup();
  void ShowButton();
  void HideButton();
  /// Switches to the new-look button, or back, once there is a group whose pictures are in.
  void RefreshShowButton(bool isNew);
  bool IsNewUI() const { return isNewUI; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  Routine RefreshRoutine();

  View view;
  bool isNewUI = false;
  RoutineHandle refresh;
};

}  // namespace peel
