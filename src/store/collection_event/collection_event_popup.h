#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "platform/live_ops_records.h"
#include "store/offer_group/offer_popup.h"

namespace peel {

class Button;
class CollectionEventProgressionUI;
class Image;
class Text;
namespace ui {
class PopupFrame;
}

/// The collection event's popup: its time left, headline and description, and the bar of chests
/// that the spent keys fill. The offer popup activator opens it; its close button goes back there.
class CollectionEventPopup : public Component, public OfferPopup {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Image> background;
    Ref<Text> durationText;
    Ref<Text> headlineText;
    Ref<Text> descriptionText;
    Ref<CollectionEventProgressionUI> collectionEventProgressionUI;
    Ref<Button> buttonTutorialInfo;
    /// Shown in place of the event's own background in the first-time chain, whose keys are gems.
    SpritePtr backgroundGem;
  };

  /// Builds the popup, hidden, under `parent`; the component sits on the popup's node.
  static CollectionEventPopup& AddTo(Node& parent);
  explicit CollectionEventPopup(View view) : view(std::move(view)) {}

  /// The group's collection record is its own.
  void ShowPopup(const OfferGroupInfo& offer) override;
  void ShowPopup(const OfferGroupInfo& offer, const CollectionEventUI& collectionEventGroup);
  void HidePopup() override;
  bool IsPopupShowing() const override { return isPopupShowing; }
  void UpdateUI();

  /// The activator connects it to its own hide, which also resumes play.
  const Ref<Button>& ButtonClose() const;

 private:
  void Update() override;

  View view;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
  std::optional<CollectionEventUI> collectionEventGroup;
  bool isPopupShowing = false;
  /// The overlay's fade at a hide, which ends the showing.
  Tween hideFade;
};

}  // namespace peel
