#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class Button;
class Image;
class Text;

/// The progressive offer's slot at the top of the shop: its picture, headline and time left, and
/// a button that opens its popup. The shop-item activator shows it, and puts it away by
/// deactivating its node.
class ProgressiveOfferShopItem : public Component {
 public:
  struct View {
    Ref<Button> checkButton;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Text> durationText;
    Ref<Text> headlineText;
  };

  /// Builds the slot, inactive, as the last child of `parent`.
  static ProgressiveOfferShopItem& AddTo(Node& parent);
  explicit ProgressiveOfferShopItem(View view) : view(view) {}

  void ShowItem(const OfferGroupInfo& offer);

 private:
  void OnStart() override;
  void Update() override;

  View view;
  std::optional<OfferGroupInfo> currentOfferGroupInfo;
};

}  // namespace peel
