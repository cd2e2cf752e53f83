#pragma once

#include <vector>

#include "core/enums.h"
#include "engine/scene/node.h"

namespace peel {

class AdventBannerUI;
class AdventFloatingUI;
class Button;
class Canvas;
class EventBannerUI;
class Image;
class MenuPage;
class MenuSwitchUI;
class MenuUI;
class ScrollView;
class TabController;
class Text;

struct EventBannerData {
  LevelEventType levelEventType = LevelEventType::Normal;
  Ref<EventBannerUI> eventBannerUI;
};

/// The frame of the menu: its two bars, its pages, and the places that features fill.
struct MenuView {
  Ref<Canvas> canvas;
  Ref<Image> imageBackground;

  // ---- The top bar. The counters stay while the city's own interface replaces `goNewUI`.

  Ref<Node> goNewUI, buildingUI, floatingLeaderboardButton;
  Ref<Node> topLeftButtonsParent, rightButtonsParent;
  Ref<Button> buttonSettings;
  /// An empty place beside the settings button, for the free prize.
  Ref<Node> buttonFreePrize;
  Ref<Node> moneyCounter;

  // ---- The main tab bar, in its order

  Ref<TabController> tabController;
  Ref<MenuUI> shopPageTabIndicator, homePageTabIndicator, collectionPageTabIndicator,
      gachaCardCollectionTabIndicator, dailyPageTabIndicator, buildingModePageTabIndicator,
      premiumPageTabIndicator;
  Ref<MenuPage> pageShop, pageHome, pageCollection, pageGachaCardCollection, pageDailyChallenge,
      pageBuilding, pagePremiumLevels;

  // ---- The home page

  Ref<Node> goNonlinearLevelPage, goLinearLevelPage, topBackgroundNewOriginal;
  Ref<ScrollView> scrollHomeModeSelection;
  Ref<TabController> tabControllerHome;
  Ref<MenuSwitchUI> normalModePageTabIndicator, homePremiumModePageTabIndicator,
      hardModePageTabIndicator, progressModePageTabIndicator, completeModePageTabIndicator;
  Ref<MenuPage> pageNormalMode, pageHomePremium, pageHardMode, pageProgressMode, pageCompleteMode;
  Ref<Node> goNotificationHardMode, goNotificationPremiumMode, goNotificationCompleteMode;
  Ref<Text> textPremiumMinLevel, textHardMinLevel;

  /// Add floating buttons to the first, a row on the shelf below the grids. The linear look moves
  /// them to the second, a column at the top right, and puts the shelf away.
  Ref<Node> goNewFloatingButtons, topRightFloatingButtonsParent, floatingShelf;
  Ref<Button> buttonNews;
  Ref<AdventFloatingUI> adventFloatingUI;
  Ref<AdventBannerUI> adventBannerUI;
  std::vector<EventBannerData> eventBannerDataList;

  // ---- The lists. A content of books is a grid that holds nothing but cards, and sizes them.

  Ref<ScrollView> scrollRectNormalMode, scrollRectPremium, scrollRectHardMode, scrollRectProgress,
      scrollRectComplete, scrollRectCollection;
  Ref<Node> contentNormal, contentPremium, contentHardMode, contentProgress, contentComplete,
      contentCollection, contentLinearLevel;
  Ref<Button> buttonInfoCollection;
};

MenuView BuildMenuView(Node& parent);

}  // namespace peel
