/*
 * Holds plain references to the widgets of a level's display, grouped by the base class of the
 * controller that works each group. Building the tree fills the fields, as when the weekly widgets
 * take their struct by reference and store themselves in it. The finished HudView then goes to the
 * controller's constructor, which passes a group to each base.
 */
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace peel {

class Button;
class Canvas;
class Image;
class MoneyCurrencyUIController;
class Node;
class PanelCurrency;
class PowerupUI;
class Slider;
class StickerUI;
class Text;

struct HudCanvasesView {
  Ref<Canvas> canvas;
  /// An overlay for things that fly across the whole display.
  Ref<Canvas> canvasOverlay;
  Ref<Canvas> canvasInGameButton;
  Ref<Canvas> canvasBoardUI;
  Ref<Canvas> healthPointUICanvas;
  Ref<Button> buttonBookmark;
};

struct HudBoardView {
  Ref<Node> boardUI;
  Ref<Image> backgroundBoard;
  Ref<Node> content;
  Ref<Node> contentDummy;
  std::vector<Ref<StickerUI>> stickerUIList;
  std::vector<Ref<StickerUI>> dummyStickerUIList;

  Ref<Node> rectPlaced;
  Ref<Node> rectTapTheSticker;
  Ref<Node> iconTextPlaced;
  Ref<Node> iconTextFound;
  Ref<Text> textCurrentPlaced;
  Ref<Text> textTargetPlaced;
};

/// The bars that hang from the top of the screen.
struct HudUpperBars {
  // Switching between the general and the weekly bars activates one of these two groups and
  // deactivates the other.
  Ref<Node> layoutGroup;
  Ref<Node> rectTopButtons;
  // The inner edges of the two side columns bound the open part of the screen from left and right.
  Ref<Node> rectLeftButtons;
  Ref<Node> rectRightButtons;
};

struct HudBarsView {
  HudUpperBars general;
  HudUpperBars weekly;
  // Stands outside both upper sets, so a switch to the weekly bars leaves it as it is.
  Ref<Node> rectBottomButtons;
};

struct HudButtonsView {
  Ref<Button> buttonHome;
  Ref<Button> buttonHomeWeekly;
  Ref<Image> backgroundBottom;
  Ref<Button> buttonShop;
  Ref<Button> buttonShopFtue;
  Ref<Button> buttonCityNotification;
  Ref<Button> buttonWelcomeGift;
  Ref<Node> panelNoAdsUI;
  Ref<Button> buttonCheatZ;
  Ref<Button> buttonCheatX;
  Ref<Button> buttonCheatC;
};

struct HudCountersView {
  Ref<Button> buttonFreePrize;
  Ref<Button> buttonFreePrizeV2;
  Ref<PanelCurrency> panelCurrencyStar;
  Ref<PanelCurrency> panelCurrencyStarV2;
  Ref<PanelCurrency> panelCurrencyStarV3;
  Ref<MoneyCurrencyUIController> moneyCurrencyUI;
};

struct HudPowerUpsView {
  Ref<PowerupUI> powerUpCompass;
  Ref<PowerupUI> powerUpHint;
  Ref<PowerupUI> powerUpBookmark;
};

struct HudResultView {
  Ref<Image> resultOverlay;
  Ref<Button> buttonResult;
  Ref<Button> buttonDownload;
  Ref<Node> panelSaved;
  Ref<Text> textSaved;
  Ref<Node> imageShadowButtonDownload;
  Ref<Node> imageShadowPanelSaved;
};

struct HudWeeklyView {
  Ref<Text> scoreText;
  Ref<Slider> comboFillBar;
  Ref<Text> comboText;
  Ref<Text> timerText;
  Ref<Image> iconTimerClock;
};

/// The parts of the heads-up display, grouped by the class that works them.
struct HudView {
  HudCanvasesView canvases;
  HudBoardView board;
  HudBarsView bars;
  HudButtonsView buttons;
  HudCountersView counters;
  HudPowerUpsView powerUps;
  HudResultView result;
  HudWeeklyView weekly;
  Ref<Node> healthPointUI;
  Ref<Node> rectSpecialItem;
};

// Has to run before the controller is added, because the controller's constructor takes the
// result.
HudView BuildHudView(Node& parent);

}  // namespace peel
