/*
 * Plays the menu as a player would, through taps and stepped time, and checks which books and tabs
 * open, what a locked tab says, and that text fits. The tests leave the first level for the menu,
 * then read the widgets or the scene name. WinAndReturn carries the longer ones from an open level
 * back to the menu, so they can go on to the next book.
 */
#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class InTheMenu : public Journey {
 protected:
  // The second ready waits for the menu, which the tap on the home button loads.
  void LeaveFirstLevel() { Do({"ready", "tap buttonHome", "step 1", "ready", "step 1"}); }

  bool IsTappable(std::string_view widget) {
    const std::optional<JsonReader> found = FindWidget(widget);
    return found && (*found)["tappable"].Bool();
  }

  /// Finishes the open level, and taps through whatever it awards until the menu is back.
  void WinAndReturn() {
    constexpr int Patience = 60;
    // The result's button comes, or a popup over it: the loop taps through either.
    Do("place all");
    // Up to 60 looks, a second of play apart. A look taps the first name in the list that answers
    // ok and then lets the screen settle; a name that fails just passes on to the next.
    for (int look = 0; look < Patience; ++look) {
      if (FindWidget("homePageTabIndicator")) return;
      for (const char* button :
           {"buttonCollect", "buttonCollect2", "rectRewardHighlightPanel", "buttonNext", "okButton",
            "buttonOk", "buttonCard", "buttonMenu", "buttonResult"}) {
        if (Try(fmt::format("tap {}", button))["ok"].Bool()) break;
      }
      Do("step 1");
    }
    throw std::runtime_error("The menu never came back: " + Do("ui").Dump());
  }
};

TEST_F(InTheMenu, ANewPlayerClimbsThroughAHardAndAPremiumBookByTapsAlone) {
  Launch();
  LeaveFirstLevel();
  Do({"tap gachaCardCollectionTabIndicator", "step 0.5"});
  EXPECT_TRUE(ShowsText("Complete LEVEL 1 to unlock"));

  std::string played;
  for (int position = 1; position <= 7; ++position) {
    Do({"await buttonAction", "step 1", "tap dailyPageTabIndicator", "step 0.5"});
    // At position 3 the third level is still to be played, so the hint shows for 1, 2 and 3 and is
    // gone from 4 on.
    EXPECT_EQ(ShowsText("Complete LEVEL 3 to unlock"), position <= 3) << position;
    const JsonReader level = Do({"tap homePageTabIndicator", "step 3", "tap buttonAction", "step 1",
                                 "ready", "step 3", "level"});
    played += fmt::format("{} {}, ", level["mode"].Text(), level["number"].Int());
    WinAndReturn();
  }
  EXPECT_EQ(played, "main 1, main 2, main 3, main 4, hard 5, main 6, premium 1, ");
  Do({"await buttonAction", "step 1"});
  // Seven books are won by now, and the premium one counts among them, so the next is Level 8.
  EXPECT_TRUE(ShowsText("Level 8"));
}

TEST_F(InTheMenu, TheClassicGridOpensTwoBooksThenFourThenSeven) {
  // Try lets the tap on a locked book fail without ending the test; the scene then tells whether a
  // level opened.
  const auto opens = [this](int book) {
    Try(fmt::format("tap book_main_{}", book));
    return Do({"step 1", "ready"})["scene"].Text() == "Game";
  };
  Launch({"--config", Preset("classic")});
  LeaveFirstLevel();
  for (const int lastOpen : {2, 4, 7}) {
    // Long enough for a newly opened book to download.
    Do("step 30");
    // The locked book goes first, because opening the other one leaves the menu. Book 3 is refused
    // and 2 opens, then 5 and 4, then 8 and 7.
    EXPECT_FALSE(opens(lastOpen + 1));
    ASSERT_TRUE(opens(lastOpen));
    if (lastOpen < 7) WinAndReturn();
  }
}

TEST_F(InTheMenu, ALockedCityTabSaysWhatOpensIt) {
  // Without the city, nothing opens it, and its tap says nothing.
  const struct {
    const char* preset;
    const char* hint;
  } roads[] = {
      {nullptr, nullptr},
      {"classic", nullptr},
      {"city", "Complete LEVEL 2 to unlock"},
  };
  for (const auto& road : roads) {
    if (road.preset) {
      Launch({"--config", Preset(road.preset)});
    } else {
      Launch();
    }
    // A later round may open straight in the menu, so the scene decides whether there is a level
    // to leave.
    if (Do("ready")["scene"].Text() == "Game") LeaveFirstLevel();
    Do({"tap buildingModePageTabIndicator", "step 0.5"});
    if (road.hint) {
      EXPECT_TRUE(ShowsText(road.hint)) << road.preset;
    } else {
      EXPECT_FALSE(FindWidget("buildingModePageTabIndicator/menuTabBubbleUI"))
          << (road.preset ? road.preset : "default");
    }
  }
}

TEST_F(InTheMenu, NoTextOverflowsOnAnyTabOfAnyLook) {
  for (const char* preset : {"city", "classic", "premium"}) {
    Launch({"--config", Preset(preset)});
    if (Do("ready")["scene"].Text() == "Game") LeaveFirstLevel();
    for (const char* size : {"540 960", "540 1200", "1280 800"}) {
      Do({fmt::format("resize {}", size), "step 0.5"});
      for (const char* tab : {"shop", "collection", "daily", "premium", "home"}) {
        const std::string name = fmt::format("{}PageTabIndicator", tab);
        // A look need not offer all five tabs, and those that take no tap are passed over.
        if (!IsTappable(name)) continue;
        for (const JsonReader& widget : Do({"tap " + name, "step 0.5", "ui"})["widgets"].Items()) {
          EXPECT_FALSE(widget["overflow"].Bool()) << preset << " " << size << widget.Dump();
        }
      }
    }
  }
}

}  // namespace
}  // namespace peel
