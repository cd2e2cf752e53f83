#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class BigInteger;
class RewardPopUpItem;
class RewardSO;
namespace ui {
class Element;
}

/// The row of rewards on a result screen. It only shows them. `RewardGroup` makes one.
class RewardGroupUI : public Component {
 public:
  void SetupReward(const RewardSO& reward, bool withNativeSize);
  /// With `withAnim` the items pop in again, one after the other.
  void SetDoubleAmount(bool withAnim);
  void AddedAmount(const BigInteger& addedAmount);
  void RevealOneByOne();

 private:
  std::vector<Ref<RewardPopUpItem>> rewardItems;
  Sequence sequence;
};

ui::Element RewardGroup();

}  // namespace peel
