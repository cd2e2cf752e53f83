#pragma once

#include "economy/reward_so.h"
#include "engine/scene/component.h"

namespace peel {

class GrayscaleModifier;
class Image;
class Text;
namespace ui {
class Element;
}

/// One reward on the daily calendar, in colour or greyed. `CalendarReward` makes one.
class RewardUI : public Component {
 public:
  void SetSprite(SpritePtr image);
  /// These abbreviate the amount.
  void SetAmount(int amount);
  void SetAmount(const BigInteger& amount);
  float GetIconHeight() const;

  /// These two set its colours, and leave it visible.
  void SetActive();
  void SetNonActive();

  Node& Rect() const { return GetNode(); }
  Node& Content() const { return *content; }

 private:
  friend ui::Element CalendarReward();

  Ref<Node> content;
  Ref<Image> imageIcon;
  Ref<Text> textAmount;
  Ref<GrayscaleModifier> grayscale;
};

ui::Element CalendarReward();

}  // namespace peel
