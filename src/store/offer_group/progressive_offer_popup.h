#pragma once

#include <optional>
#include <vector>

#include "engine/routine/routines.h"
#include "engine/scene/component.h"
#include "platform/live_ops_records.h"
#include "store/offer_group/offer_popup.h"

namespace peel {

class Button;
class Image;
class ProgressiveOfferItemUI;
class Text;
namespace ui {
class PopupFrame;
}

/// The progressive offer's popup: its time left, headline and description, and up to five steps
/// that are bought one after another. Closing it before the ladder is done abandons the ladder.
class ProgressiveOfferPopup : public Component, public OfferPopup {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Image> headlineImage;
    Ref<Image> durationBackground;
    Ref<Text> durationText;
    Ref<Text> headlineText;
    Ref<Text> descriptionText;
    Ref<Node> itemsContainer;
    Ref<Node> decorations;
  };

  /// Builds the popup, inactive, under `parent`; the component sits on the popup's node.
  static ProgressiveOfferPopup& AddTo(Node& parent);
  explicit ProgressiveOfferPopup(View view) : view(view) {}

  void ShowPopup(const OfferGroupInfo& offer) override;
  void HidePopup() override;
  bool IsPopupShowing() const override { return isPopupShowing; }
  /// At an answer to a purchase of any offer: this one's steps may have changed.
  void OnOfferGroupPurchased(bool success, const OfferGroupInfo& offer);

  /// The activator connects it to its own hide, which also resumes play.
  const Ref<Button>& ButtonClose() const;
  const std::vector<Ref<ProgressiveOfferItemUI>>& Items() const { return items; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void Fill(const GameOfferGroup& group, const ProgressiveOfferUI& ui);
  Routine HideRoutine();

  View view;
  std::vector<Ref<ProgressiveOfferItemUI>> items;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
  bool isPopupEnabled = false;
  bool isPopupShowing = false;
  RoutineHandle hiding;
};

}  // namespace peel
