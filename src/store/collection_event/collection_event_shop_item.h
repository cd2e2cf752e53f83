#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Button;
class CollectionEventProgressionUI;
class Image;
class Text;

/// The collection event's banner on the shop page and at the head of the premium books: its time
/// left, headline, description and bar of chests. A shop-item activator shows it, and puts it away
/// by deactivating its node.
class CollectionEventShopItem : public Component {
 public:
  struct View {
    Ref<Image> background;
    Ref<Text> durationText;
    Ref<Text> headlineText;
    Ref<Text> descriptionText;
    Ref<CollectionEventProgressionUI> collectionEventProgressionUI;
    /// The tile's: it opens the event's popup. The shop's banner has none.
    Ref<Button> buttonOpen;
  };

  /// Builds the banner, inactive, as the last child of `parent`; the component sits on its node.
  static CollectionEventShopItem& AddTo(Node& parent);
  /// The same banner drawn into a tile of `size` among the book cards of `list`, which opens the
  /// event's popup. The tile is the node that shows and hides.
  static CollectionEventShopItem& AddTileTo(Node& list, Vec2 size);
  explicit CollectionEventShopItem(View view) : view(view) {}

  /// The group's collection record is its own.
  void ShowItem(const OfferGroupInfo& offer);
  void ShowItem(const OfferGroupInfo& offer, const CollectionEventUI& collectionEventGroup);
  void UpdateUI();

 private:
  void OnStart() override;
  void Update() override;

  View view;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
  std::optional<CollectionEventUI> collectionEventGroup;
};

}  // namespace peel
