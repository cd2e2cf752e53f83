#include <algorithm>

#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

constexpr const char* Sizes[] = {"540x960", "540x1200", "1280x800"};

/// A widget's rectangle as `ui` lists it: what of it shows, in window points.
struct Box {
  float left = 0, top = 0, width = 0, height = 0;

  float Right() const { return left + width; }
  float Bottom() const { return top + height; }
  bool Meets(const Box& other) const {
    return left < other.Right() && other.left < Right() && top < other.Bottom() &&
           other.top < Bottom();
  }
};

Box BoxOf(const JsonReader& widget) {
  const auto rect = widget["rect"].Items();
  return {rect[0].Float(), rect[1].Float(), rect[2].Float(), rect[3].Float()};
}

class ScreenLayout : public Journey {
 protected:
  void LaunchAt(std::string_view size, std::string_view preset = {}) {
    std::vector<std::string> options{"--size", std::string(size)};
    if (!preset.empty()) options.insert(options.end(), {"--config", Preset(preset)});
    Launch(options);
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
  }

  Box Find(std::string_view pathEnd) {
    const std::optional<JsonReader> widget = FindWidget(pathEnd);
    EXPECT_TRUE(widget) << pathEnd << " must show";
    return widget ? BoxOf(*widget) : Box{};
  }

  /// The visible widgets whose paths hold `part`.
  std::vector<JsonReader> WidgetsWith(std::string_view part) {
    std::vector<JsonReader> found;
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if (widget["path"].Text().find(part) != std::string::npos) found.push_back(widget);
    }
    return found;
  }

  /// Each shown part of `popup` whose path ends in `part` keeps a margin from its window's sides;
  /// gives how many there are.
  int ExpectClearOfTheWindowsSides(std::string_view popup, std::string_view part,
                                   std::string_view size) {
    const Box window = Find(fmt::format("{}/safeArea/window/face", popup));
    int count = 0;
    for (const JsonReader& widget : WidgetsWith(fmt::format("{}/safeArea/window/column/", popup))) {
      if (!widget["path"].Text().ends_with(part)) continue;
      ++count;
      const Box shown = BoxOf(widget);
      const float margin = window.width * 0.03f;
      EXPECT_GE(shown.left - window.left, margin) << size << ": " << widget["path"].Text();
      EXPECT_GE(window.Right() - shown.Right(), margin) << size << ": " << widget["path"].Text();
    }
    return count;
  }

  /// Taps through a won level's result and whatever it awards until the menu is up.
  void TapThroughToTheMenu() {
    for (int look = 0; look < 30 && !FindWidget("homePageTabIndicator"); ++look) {
      for (const char* button :
           {"buttonCollect", "buttonCollect2", "rectRewardHighlightPanel", "buttonNext", "okButton",
            "buttonOk", "buttonCard", "buttonMenu", "buttonResult"}) {
        if (Try(fmt::format("tap {}", button))["ok"].Bool()) break;
      }
      Do("step 1");
    }
    Do({"ready", "step 1"});
  }

  /// Drags a list from low on the screen to high, a few times, and lets it come to rest.
  void ScrollToTheEnd(std::string_view size) {
    const int width = std::stoi(std::string(size));
    const int height = std::stoi(std::string(size.substr(size.find('x') + 1)));
    for (int drag = 0; drag < 6; ++drag) {
      Do(fmt::format("press {} {}", width / 2, height * 2 / 3));
      for (int step = 1; step <= 10; ++step) {
        Do({fmt::format("move {} {}", width / 2, height * 2 / 3 - 40 * step), "step 0.016"});
      }
      Do({"release", "step 1"});
    }
    Do("step 2");
  }
};

TEST_F(ScreenLayout, TheRoadRunsOnBehindPlayToTheTabBar) {
  // A card below the selected one was cut in the air above Play, where the list ended.
  for (const char* size : Sizes) {
    LaunchAt(size);
    const Box list = Find("goLinearLevelPage/scrollRectEx");
    const Box play = Find("buttonLevelActionUI/buttonAction");
    const Box tabs = Find("tabBar/backdrop");
    EXPECT_EQ(list.Bottom(), tabs.top) << size;
    EXPECT_GE(play.top, list.top) << size;
    EXPECT_LE(play.Bottom(), list.Bottom()) << size;
  }
}

TEST_F(ScreenLayout, TheFloatingButtonsOfTheGridsCutNoRowOfBooks) {
  // They stood on a band of their own, which cut the lower row of books.
  for (const char* size : Sizes) {
    LaunchAt(size, "classic");
    const Box tabs = Find("tabBar/backdrop");
    EXPECT_EQ(Find("pageNormalMode/page/scrollRectNormalMode").Bottom(), tabs.top) << size;
    ScrollToTheEnd(size);
    const std::vector<JsonReader> buttons = WidgetsWith("goNewFloatingButtons/");
    EXPECT_FALSE(buttons.empty()) << size;
    for (const JsonReader& card : WidgetsWith("scrollRectNormalMode/content/")) {
      if (!card["path"].Text().ends_with("/buttonSelect")) continue;
      for (const JsonReader& button : buttons) {
        EXPECT_FALSE(BoxOf(card).Meets(BoxOf(button)))
            << size << ": " << card["text"].Text() << " under " << button["path"].Text();
      }
    }
  }
}

TEST_F(ScreenLayout, TheMembershipOffersTitleKeepsClearOfItsCardsEdge) {
  for (const char* size : Sizes) {
    Launch({"--size", size, "--config", Preset("members")});
    Do({"ready", "offer weekly", "step 1.5"});
    const Box card = Find("MembershipOfferPopup/safeArea/window/column/card/face");
    const Box title = Find("MembershipOfferPopup/safeArea/window/column/card/row/textTitle");
    EXPECT_GE(card.Right() - title.Right(), card.width * 0.03f) << size;
  }
}

TEST_F(ScreenLayout, TheCitysCoinShopKeepsItsCardsClearOfItsWindowsSides) {
  for (const char* size : Sizes) {
    LaunchAt(size, "city-classic");
    Do({"tap buildingModePageTabIndicator", "step 2", "tap \"Continue\"", "step 2",
        "tap libertyButton/column/upgradeStickerUIBuilding", "step 2"});
    EXPECT_EQ(ExpectClearOfTheWindowsSides("BuildingShopPopup", "/face", size), 3) << size;
  }
}

TEST_F(ScreenLayout, EveryPopupOfTheMenuShowsWholeWithNoTextCut) {
  // The leaderboard's ribbon stood above the top of a short screen.
  for (const char* size : Sizes) {
    Launch({"--size", size, "--config", Preset("city")});
    const std::string_view sides = size;
    const int height = std::stoi(std::string(sides.substr(sides.find('x') + 1)));
    // The first level, won on the first launch, opens the city and its leaderboard.
    if (Do("ready")["scene"].Text() == "Game") Do("place all");
    TapThroughToTheMenu();
    const struct {
      const char* opener;
      const char* popup;
    } popups[] = {
        {"buttonSettings", "SettingsPopup"},
        {"buttonLibrary", "LibraryPopup"},
        {"buttonFreePrize", "FreePrizePopup"},
        {"noAdsTimerUI", "PrepaidNoAdsPopup"},
        {"buildingModePageTabIndicator", "LeaderboardPopup"},
    };
    for (const auto& [opener, popup] : popups) {
      Do({"tap homePageTabIndicator", "step 1", fmt::format("tap {}", opener), "step 1.5"});
      if (std::string_view(popup) == "LeaderboardPopup") {
        Do({"tap floatingLeaderboardButton", "step 1.5"});
      }
      const std::optional<JsonReader> window =
          FindWidget(fmt::format("{}/safeArea/window/face", popup));
      if (!window) {
        ADD_FAILURE() << size << ": " << opener << " opened no " << popup;
      } else {
        const Box shown = BoxOf(*window);
        EXPECT_GT(shown.top, 0) << size << ": " << popup;
        EXPECT_LT(shown.Bottom(), height) << size << ": " << popup;
      }
      if (const std::optional<JsonReader> ribbon =
              FindWidget(fmt::format("{}/safeArea/window/ribbon/face", popup))) {
        EXPECT_GT(BoxOf(*ribbon).top, 0) << size << ": " << popup;
      }
      for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
        EXPECT_FALSE(widget["overflow"].Bool()) << size << widget.Dump();
      }
      Do({fmt::format("tap {}/safeArea/window/buttonClose", popup), "step 1"});
    }
  }
}

TEST_F(ScreenLayout, TheAdventCalendarsPriceStandsWithinItsCard) {
  // Live-ops never answers, so the calendar stays on, on the third of December.
  for (const char* size : Sizes) {
    Launch({"--size", size, "--service", "liveops=fail", "--now", "1701615600"});
    Do({"ready", "step 2"});
    const Box card = Find("goSectionPurchase/face");
    const Box price = Find("goSectionPurchase/row/buttonPurchase");
    EXPECT_GT(price.left, card.left) << size;
    EXPECT_LT(price.Right(), card.Right()) << size;
  }
}

/// On a new phone of each size, since the login reward comes once.
class PremiumScreens : public ScreenLayout, public testing::WithParamInterface<const char*> {};

TEST_P(PremiumScreens, ShowWhatTheyHoldWhole) {
  const char* size = GetParam();
  LaunchAt(size, "premium");

  // The login reward's day cards touched its window's sides.
  Do({"await buttonClaim_Green", "step 1"});
  EXPECT_EQ(ExpectClearOfTheWindowsSides("DailyRewardPopup", "/imageBackground", size), 7);
  Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1"});

  // The filter strip cut its last chips at its end, with more of them out of sight.
  Do({"tap premiumPageTabIndicator", "step 1"});
  const Box strip = Find("scrollRectCategoryFilter");
  for (const char* chip : {"filterAll", "filterNature", "filterCulture", "filterMedieval",
                           "filterArchitecture", "filterEvents"}) {
    const Box shown = Find(chip);
    EXPECT_GT(shown.left, strip.left) << size << ": " << chip;
    EXPECT_LT(shown.Right(), strip.Right()) << size << ": " << chip;
  }

  // The daily page's price to unlock the month stood below the fold.
  Do({"tap dailyPageTabIndicator", "step 1"});
  const Box page = Find("pageDailyChallenge/page/scrollDailyChallenge");
  const std::optional<JsonReader> buy = FindWidget("iapPackUnlockAllDaily/column/stack/buttonBuy");
  ASSERT_TRUE(buy) << size << ": the price is out of sight";
  EXPECT_LT(BoxOf(*buy).Bottom(), page.Bottom()) << size << ": the price is cut";
  EXPECT_LT(Find("iapPackUnlockAllDaily/face").Bottom(), page.Bottom()) << size;
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, PremiumScreens, testing::ValuesIn(Sizes),
                         [](const auto& size) { return std::string(size.param); });

/// The least touch target, in the canvas's units, of which the screen's shorter way holds 1242
/// or its longer way 2208, whichever is less.
constexpr float FingerUnits = 144;

class TouchTargets : public ScreenLayout, public testing::WithParamInterface<const char*> {
 protected:
  /// Every control on screen takes a tap over a finger's size each way across its middle: its
  /// neighbours' touch areas and its list's edges leave it that much, or the screen's edge ends
  /// it. Gives how many there are. A widget that holds another, such as a bar or a card with
  /// buttons on it, is left to what it holds.
  int ExpectFingerSizedControls(std::string_view screen) {
    const std::string_view size = GetParam();
    const float width = std::stof(std::string(size));
    const float height = std::stof(std::string(size.substr(size.find('x') + 1)));
    const float finger = FingerUnits * std::min(width / 1242, height / 2208);
    std::vector<JsonReader> controls;
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if (widget["tappable"].Bool()) controls.push_back(widget);
    }
    const auto holds = [](const Box& outer, const Box& inner) {
      return outer.left <= inner.left && outer.top <= inner.top && inner.Right() <= outer.Right() &&
             inner.Bottom() <= outer.Bottom();
    };
    int count = 0;
    for (const JsonReader& control : controls) {
      if (!control["touch"].IsPresent()) continue;  // cut by its list's edge or the screen's
      const Box shown = BoxOf(control);
      if (std::ranges::any_of(controls, [&](const JsonReader& other) {
            return &other != &control && holds(shown, BoxOf(other));
          })) {
        continue;
      }
      ++count;
      const auto touch = control["touch"].Items();
      const Box reach{touch[0].Float(), touch[1].Float(), touch[2].Float(), touch[3].Float()};
      const bool acrossScreen = reach.left <= 0 || reach.Right() >= width;
      const bool upScreen = reach.top <= 0 || reach.Bottom() >= height;
      // A point of rounding in the driver's whole points.
      EXPECT_TRUE(acrossScreen || reach.width >= finger - 1)
          << size << " " << screen << ": " << control.Dump();
      EXPECT_TRUE(upScreen || reach.height >= finger - 1)
          << size << " " << screen << ": " << control.Dump();
    }
    return count;
  }
};

TEST_P(TouchTargets, EveryControlOfTheMainScreensTakesAFingersTap) {
  // The first level, its shop, and the menu's home, shop and settings.
  Launch({"--size", GetParam(), "--no-onboarding"});
  Do({"ready", "step 1"});
  EXPECT_GE(ExpectFingerSizedControls("level"), 8);
  Do({"tap buttonShopFtue", "step 1.5"});
  EXPECT_GE(ExpectFingerSizedControls("level's shop"), 2);
  Do({"tap ShopCanvas/safeArea/rectBoard/buttonClose", "step 1", "place all"});
  TapThroughToTheMenu();
  EXPECT_GE(ExpectFingerSizedControls("home"), 8);
  Do({"tap shopPageTabIndicator", "step 1.5"});
  EXPECT_GE(ExpectFingerSizedControls("shop"), 8);
  Do({"tap buttonSettings", "step 1.5"});
  EXPECT_GE(ExpectFingerSizedControls("settings"), 8);
  Do({"tap SettingsPopup/safeArea/window/buttonClose", "step 1"});

  // The album's souvenir banner: "Get packs" took the bottom of the plus button above it.
  Do({"tap gachaCardCollectionTabIndicator", "step 1.5"});
  ASSERT_TRUE(FindWidget("bannerSpecialItem/row/column/buttonGetPack"));
  EXPECT_GE(ExpectFingerSizedControls("album"), 8);

  // The premium page's chips stand in two rows on a phone, 120 units tall.
  LaunchAt(GetParam(), "premium");
  Do({"await buttonClaim_Green", "step 1"});
  EXPECT_GE(ExpectFingerSizedControls("login reward"), 2);
  Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1",
      "tap premiumPageTabIndicator", "step 1"});
  ASSERT_TRUE(FindWidget("filterEvents"));
  EXPECT_GE(ExpectFingerSizedControls("premium page"), 10);
}

INSTANTIATE_TEST_SUITE_P(AtEachSize, TouchTargets, testing::ValuesIn(Sizes),
                         [](const auto& size) { return std::string(size.param); });

}  // namespace
}  // namespace peel
