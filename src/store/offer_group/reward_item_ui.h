#pragma once

#include "engine/scene/component.h"
#include "platform/live_ops_records.h"

namespace peel {

class GrayscaleModifier;
class Image;
class RewardSO;
class Text;

/// One prize of an offer's step: its picture and amount, a tick once the step is collected, and
/// rays behind it while the step can be bought.
class RewardItemUI : public Component {
 public:
  struct View {
    Ref<Image> icon;
    Ref<Node> amountBg;
    Ref<Node> checkmark;
    Ref<Text> amountText;
    Ref<Text> noAdsAmountText;
    Ref<GrayscaleModifier> grey;
  };

  /// Builds a cell as the last child of `parent`, at that scale; it takes the room that it shows.
  static RewardItemUI& AddTo(Node& parent, float scale = 1);
  explicit RewardItemUI(View view) : view(view) {}

  void Init(const ItemWithAmount& item);
  void Init(const RewardSO& reward);
  /// Greys the picture, and trades the amount for a tick.
  void DisableIcon();
  void ShowParticle();

 private:
  void OnWake() override;
  void SetItemPicture(int itemId, int count);

  View view;
  Ref<Node> particleRay;
};

}  // namespace peel
