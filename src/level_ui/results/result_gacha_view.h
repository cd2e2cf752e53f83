/*
 * Holds the refs to a built gacha result screen, filled by BuildResultGachaView and then used to
 * show, fill and animate its parts.
 */
#pragma once

#include "engine/base/ref.h"

namespace peel {

// Forward declarations are enough for the Ref fields; code that calls into one of these types
// includes its header itself.
class Button;
class GachaCollectionUnlockProgressUI;
class Image;
class ImageShineEffect;
class Node;
class ResultConfetti;
class RewardGroupUI;
class Text;
namespace ui {
class Chunk;
}

struct ResultGachaView {
  Ref<Node> imageOverlay;
  Ref<Node> rectTop;
  Ref<ui::Chunk> imageRibbon;
  Ref<Text> textTitle;

  // The finished page.
  Ref<Node> rectThumbnail;
  // Comes from the same element as imageThumbnail: this is the frame's chunk, the other its
  // picture.
  Ref<ui::Chunk> imageFrame;
  Ref<Image> imageThumbnail;
  Ref<ImageShineEffect> thumbnailShine;
  Ref<Text> textBookTitle;
  Ref<Node> rectCompleted;
  Ref<Text> textCompleted;
  Ref<Node> rectProgress;
  Ref<GachaCollectionUnlockProgressUI> gachaCollectionUnlockProgressUI;

  // Its reward.
  Ref<Node> rectInfoReward;
  Ref<Node> rectRewardLayout;
  Ref<RewardGroupUI> rewardGroup;
  Ref<Node> rectRewardGacha;
  Ref<Node> rectFakeGachaTextAmount;
  Ref<Node> particleSparkle;

  Ref<Node> rectBottom;
  Ref<Button> buttonBonus;
  Ref<Text> textBonusRV;
  Ref<Image> imageBonus;
  Ref<ImageShineEffect> shineEffectButtonBonus;
  Ref<Button> buttonNext;
  Ref<ImageShineEffect> shineEffectButtonNext;

  Ref<ResultConfetti> particleConfettiBurst;
};

/// Builds it into `canvas`, with everything hidden.
ResultGachaView BuildResultGachaView(Node& canvas);

}  // namespace peel
