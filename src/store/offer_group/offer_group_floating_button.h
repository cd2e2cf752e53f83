#pragma once

#include <optional>

#include "engine/assets/sprite.h"
#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Button;
class CollectionFloatingBadge;
class Image;
class Text;

/// The menu's floating button of the current offer group: its picture and time left, and for a
/// collection event the number of chests to claim. A tap opens the group's popup. It sits on the
/// node that it activates.
class OfferGroupFloatingButton : public Component {
 public:
  struct View {
    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> durationText;
    Ref<CollectionFloatingBadge> collectionFloatingBadge;
    /// In place of the event's own background in the first-time chain, whose keys are gems.
    SpritePtr backgroundGem;
  };

  explicit OfferGroupFloatingButton(View view) : view(std::move(view)) {}

  /// For a collection event or a progressive offer, by the group's kind.
  void ShowButton(const OfferGroupInfo& offer);

 private:
  void OnStart() override;
  void Update() override;
  void ShowCollectionEvent(const OfferGroupInfo& offer, const CollectionEventUI& ui);
  void ShowProgressiveOffer(const ProgressiveOfferUI& ui);

  View view;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
};

}  // namespace peel
