#pragma once

#include "engine/scene/component.h"

namespace peel {

class CollectionEventShopItem;
class ProgressiveOfferShopItem;

/// Shows in the shop the widget of the current offer group's kind: the progressive offer's slot or
/// the collection event's banner. It follows the group, its pictures and the start-of-game no-ads
/// hours.
class OfferGroupShopItemActivator : public Component {
 public:
  /// Either may be missing.
  struct View {
    Ref<CollectionEventShopItem> collectionEventShopItem;
    Ref<ProgressiveOfferShopItem> progressiveOfferStoreItem;
  };

  /// Builds both widgets and the activator in a column at the top of `shopContent`.
  static OfferGroupShopItemActivator& AddTo(Node& shopContent);
  explicit OfferGroupShopItemActivator(View view) : view(view) {}

  void CheckCurrentOfferGroup();
  void ShowItem();
  void HideAllItems();

 private:
  void OnEnable() override;
  void OnDisable() override;

  View view;
};

}  // namespace peel
