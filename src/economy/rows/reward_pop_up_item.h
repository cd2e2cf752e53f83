#pragma once

#include "core/util/big_integer.h"
#include "economy/reward_so.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace peel {

class Image;
class Text;
namespace ui {
class Element;
}

/// One icon and amount in a row of rewards. `RewardItem` makes one.
class RewardPopUpItem : public Component {
 public:
  /// Adds an item to `row` for a reward, or one for each reward of a bundle.
  static std::vector<Ref<RewardPopUpItem>> Fill(Node& row, const RewardSO& reward,
                                                bool withNativeSize);

  /// Whatever its size, the icon is then scaled down to fit the item.
  void SetIcon(SpritePtr image, Vec2 size, bool withNativeSize);
  void SetAmount(const BigInteger& value);
  /// What the reward that Fill made it for pays.
  const BigInteger& BaseAmount() const { return baseAmount; }

  bool prependX = true;

 private:
  friend ui::Element RewardItem();

  Ref<Image> icon;
  Ref<Text> textAmount;
  BigInteger baseAmount;
};

/// A dark pill with a RewardPopUpItem and a CanvasGroup.
ui::Element RewardItem();

}  // namespace peel
