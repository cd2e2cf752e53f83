#pragma once

#include "engine/scene/node.h"

namespace peel {

class Button;
class Canvas;
class ClosedPack;
class Image;
class ImageShineEffect;
class PackPresentation;
class PackRewardGrid;

struct PackPopupView {
  /// Active only while the popup is in use.
  Ref<Canvas> canvas;
  Ref<Image> imageOverlay;
  /// Where the window is at home.
  Ref<Node> safeArea;
  Ref<Node> rectWindow;

  // The three stages of an opening.
  Ref<ClosedPack> closedPack;
  Ref<PackPresentation> presentation;
  Ref<Node> rectGachaRewardPanel;

  Ref<PackRewardGrid> grid;
  Ref<Button> buttonCollect;
  Ref<ImageShineEffect> buttonCollectShineEffect;
  /// Holds the other two buttons.
  Ref<Node> layoutButtonsRVBonus;
  Ref<Button> buttonOpenAgain;
  Ref<ImageShineEffect> buttonOpenAgainShineEffect;
  Ref<Button> buttonCollect2;
};

PackPopupView BuildPackPopupView(Node& parent, int sortingOrder);

}  // namespace peel
