#pragma once

#include <string>

#include "core/kit/element.h"

namespace peel {

class GachaCardUI;
class Image;
class RewardSO;
class Text;
struct GachaCard;

/// One item of a pack, shown large.
class GachaPopupRewardHighlightUI : public Component {
 public:
  /// Each of these takes only its own kind of item.
  static ui::Element RewardView();
  static ui::Element CardView();

  void Set(const RewardSO& reward);
  void Set(const GachaCard& gachaCard);

  Node& LayoutRect() const { return GetNode(); }

 private:
  static ui::Element View(const ui::Element& face);

  Ref<Image> iconImage;
  Ref<Text> textAmount;
  Ref<Text> textName;
  Ref<GachaCardUI> gachaCardUI;
};

}  // namespace peel
