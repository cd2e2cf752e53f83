/*
 * Names the parts of the collection popup, so that the code that animates it need not search the
 * tree.
 */
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace peel {

class Button;
class Canvas;
class CanvasGroup;
class GachaCardUI;
class Image;
class ImageShineEffect;
class Text;

struct CollectionUnlockedView {
  /// Active only while the popup shows.
  Ref<Canvas> canvas;
  /// Holds all the rest.
  Ref<Node> rectContent;
  Ref<Node> rectDecor;
  Ref<Text> textCollection;
  Ref<CanvasGroup> canvasGroupRibbonUnlocked;
  Ref<Text> textRibbon;
  Ref<Node> rectIconCityParent;
  Ref<Image> iconCity;
  Ref<Node> particleRayIconCity;
  Ref<Node> rectCardLayout;
  // Appended during the build, in the order in which SetGachaCardUIs deals out the cards.
  std::vector<Ref<GachaCardUI>> gachaCardUIs;
  Ref<Node> rectTextCollectCards;
  Ref<Button> buttonOk;
  Ref<ImageShineEffect> imageShineEffectButtonOk;
  // Parent of the separate bursts, each of which has to be activated itself.
  Ref<Node> particleFireworks;
};

CollectionUnlockedView BuildCollectionUnlockedView(Node& parent, int sortingOrder);

}  // namespace peel
