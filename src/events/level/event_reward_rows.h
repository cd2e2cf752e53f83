#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace peel {

class GrayscaleModifier;
class Text;

namespace ui {
class Element;
}

/// What the two kinds of row in the list of an event's rewards share: the stickers that the
/// reward needs, written in a colour that greys with the row once it is reached.
class EventRewardRowUI : public Component {
 public:
  struct View {
    Ref<Text> textInfo;
    Ref<GrayscaleModifier> grey;
    /// A pouch's "GIFT 3"; a gift box has none.
    Ref<Text> textGift;
    /// A pouch's tick, or a gift box's sparkles.
    Ref<Node> mark;
  };

  EventRewardRowUI(View view, bool isGiftBox);

  int StickerAmount() const { return requiredAmount; }
  void SetRequiredSticker(int amount);
  /// An active row is in colour; a reached one is grey.
  void SetActive(bool active);
  bool IsActiveLook() const { return isActiveLook; }

 protected:
  const View& GetView() const { return view; }

 private:
  void RenderInfo() const;

  View view;
  bool isGiftBox;
  int requiredAmount = 0;
  bool isActiveLook = true;
  std::string hexStickerAmountActive;
  std::string hexStickerAmountInactive;
  std::string hexCurrentStickerAmountColor;
};

/// A pouch: one of the rewards before the last.
class EventRewardPouchUI : public EventRewardRowUI {
 public:
  explicit EventRewardPouchUI(View view) : EventRewardRowUI(std::move(view), false) {}

  /// "GIFT 1" for the first.
  void SetRewardNumber(int number) const;
  /// Pops the tick in.
  void ShowCheckmark() const;
  void SetCheckmarkVisibility(bool visible) const;
  bool IsChecked() const;
};

/// The gift box: the last reward.
class EventRewardGiftBoxUI : public EventRewardRowUI {
 public:
  explicit EventRewardGiftBoxUI(View view) : EventRewardRowUI(std::move(view), true) {}

  void ShowParticle(bool visible) const;
  bool IsParticleShowing() const;
};

ui::Element EventRewardPouch(int index);
ui::Element EventRewardGiftBox();

}  // namespace peel
