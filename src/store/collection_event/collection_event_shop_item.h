#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class CollectionEventProgressionUI;
class Image;
class Text;

/// The collection event's banner on the shop page: its time left, headline, description and bar
/// of chests. The shop-item activator shows it, and puts it away by deactivating its node.
class CollectionEventShopItem : public Component {
 public:
  struct View {
    Ref<Image> background;
    Ref<Text> durationText;
    Ref<Text> headlineText;
    Ref<Text> descriptionText;
    Ref<CollectionEventProgressionUI> collectionEventProgressionUI;
  };

  /// Builds the banner, inactive, as the last child of `parent`; the component sits on its node.
  static CollectionEventShopItem& AddTo(Node& parent);
  explicit CollectionEventShopItem(View view) : view(view) {}

  /// The group's collection record is its own.
  void ShowItem(const OfferGroupInfo& offer);
  void ShowItem(const OfferGroupInfo& offer, const CollectionEventUI& collectionEventGroup);
  void UpdateUI();

 private:
  void Update() override;

  View view;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
  std::optional<CollectionEventUI> collectionEventGroup;
};

}  // namespace peel
