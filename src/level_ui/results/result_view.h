#pragma once

#include "economy/reward_so.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class ResultConfetti;
class RewardGroupUI;
class Text;
namespace ui {
class Chunk;
}

struct ResultView {
  Ref<Image> imageOverlay;
  Ref<Node> content;

  Ref<Node> rectBoard;
  Ref<ui::Chunk> imageBoard;
  Ref<Text> textCompleted;
  Ref<Image> imageBookThumbnail;
  Ref<Text> textBookTitle;
  Ref<Node> newBookInfo;
  Ref<Text> textNewBookInfo;
  Ref<Node> iconThumb;
  Ref<Node> iconComplete;

  Ref<Button> buttonDownload;
  Ref<Node> rectDownloadIconGroup;
  Ref<Text> rectDownloadSuccessGroup;

  Ref<Node> goRewards;
  Ref<RewardGroupUI> rewardGroup;
  Ref<Node> collectibles;
  Ref<Text> collectibleStickerText;
  Ref<Node> collectibleStickersLayout;

  Ref<Node> rectComingSoonParent;
  Ref<Node> rectComingSoon;
  Ref<Node> goLabelHardModeSuggestion;

  Ref<Button> buttonBonusReward;
  Ref<Text> textBonusReward;
  Ref<Node> rectGiftBoxIcon;
  Ref<ImageShineEffect> shineEffectGiftBoxIcon;
  Ref<Node> rectRewardDetail;
  Ref<Text> textRewardDetail;
  Ref<Button> buttonNext;
  Ref<Button> buttonMenu;
  Ref<Button> buttonHardMode;

  Ref<ResultConfetti> particleConfetti;
  Ref<ResultConfetti> particleConfettiBurst;
};

/// Builds it into `canvas`, with everything hidden.
ResultView BuildResultView(Node& canvas);

/// The place of one collectible photo, which is empty until it is revealed.
class ResultUICollectibleSticker : public Component {
 public:
  /// Adds one of `count` to the row.
  static ResultUICollectibleSticker& AddTo(Node& row, SpritePtr picture, int count);
  void Reveal();
  /// Fits the rays to the cell, which is narrower in a long row.
  void AutoScaleParticle();

 private:
  Ref<Node> photo;
  Ref<Node> rayParticle;
};

}  // namespace peel
