/*
 * Lists the parts of the popup that its controller works on, as BuildRewardPopupView fills them
 * in. The prize room is shared: the builder sizes the prize area with it and the controller fits
 * the cells to it, so a change affects both.
 */
#pragma once

#include "engine/scene/node.h"

namespace peel {

class Button;
class Canvas;
class GridLayout;
class Image;
class ImageShineEffect;
class Text;

struct RewardPopupView {
  Ref<Canvas> canvas;
  Ref<Image> overlayUI;
  Ref<Node> content;
  Ref<Node> rectRibbon;
  Ref<Node> rewardListParent;
  Ref<GridLayout> gridLayoutRewardList;
  Ref<Text> textDetail;
  Ref<Node> rectButtonsParent;
  Ref<Button> okButton;
  Ref<Text> okText;
  Ref<ImageShineEffect> okImageShineEffect;
  Ref<Button> doubleClaimButton;
  Ref<Text> claimButtonText;
  Ref<ImageShineEffect> doubleClaimImageShineEffect;
  Ref<Button> noThanksButton;
  Ref<Text> noThanksText;
};

/// The room that the prizes have between the ribbon and the detail text.
inline constexpr Vec2 RewardPopupPrizeRoom{1100, 900};

RewardPopupView BuildRewardPopupView(Node& parent, int sortingOrder);

}  // namespace peel
