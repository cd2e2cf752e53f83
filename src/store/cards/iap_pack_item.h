#pragma once

#include "economy/reward_so.h"
#include "engine/scene/component.h"

namespace peel {

class Image;
class Text;
namespace ui {
class Element;
}

/// One reward on a pack's card. `PackItem` makes one.
class IAPPackItem : public Component {
 public:
  /// `size` counts in the linear first-time flow, and `nativeSize` outside it.
  void SetPackItem(SpritePtr sprite, Vec2 size, int amount, bool nativeSize, bool isUsingKMB);
  void SetPackItem(SpritePtr sprite, Vec2 size, const BigInteger& amount, bool nativeSize,
                   bool isUsingKMB);

  /// Of an icon that is too tall.
  Vec2 preferredScale{0.5f};

 private:
  friend ui::Element PackItem();
  void SetIcon(SpritePtr sprite, Vec2 size, bool nativeSize);
  void SetAmount(std::string text, bool isPositive);

  Ref<Image> icon;
  Ref<Node> stackIcon;
  Ref<Text> amountText;
};

ui::Element PackItem();

}  // namespace peel
