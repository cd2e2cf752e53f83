#include <fmt/format.h>

#include "journeys/menu_onboarding.h"

namespace peel {
namespace {

constexpr std::string_view Start = "1780272000";  // 1 June 2026
/// The ladder follows the collection event and a rest.
constexpr std::string_view LadderRuns = "400000";
/// 10 September 2026: the calendar shows September, and August as the month before.
constexpr std::string_view September = "1788998400";
constexpr int FirstOfAugust = 20666;
constexpr int DaysOfAugust = 31;
constexpr double Frame = 1.0 / 60;

/// Controls that must take input exactly when they can do what they say.
class DeadControls : public Journey {
 protected:
  /// Whether a visible widget that says `text`, or whose path ends so, takes a tap now.
  bool CanTap(std::string_view target) {
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if ((widget["text"].Text() == target || widget["path"].Text().ends_with(target)) &&
          widget["tappable"].Bool()) {
        return true;
      }
    }
    return false;
  }
  /// Whether some visible widget lies inside one named so.
  bool ShowsInside(std::string_view name) {
    const std::string part = fmt::format("/{}/", name);
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if (widget["path"].Text().find(part) != std::string::npos) return true;
    }
    return false;
  }
  /// Whether tapping it is refused because it takes no input, though it shows.
  bool RefusesATap(std::string_view target) {
    const JsonReader answer = Try(fmt::format("tap {}", target));
    return !answer["ok"].Bool() && answer["error"].Text().ends_with("takes no input now");
  }
  bool TakesATap(std::string_view target) {
    return Try(fmt::format("tap {}", target))["ok"].Bool();
  }
  /// A returning player past the first books, in the menu.
  void Returning(std::vector<std::string> options = {}) {
    Launch(options);
    Do({"ready", "set level_main_1 1", "set level_main_2 1", "set level_main_3 1", "pause"});
    Launch(std::move(options));
    Do({"ready", "step 1"});
  }
};

TEST_F(DeadControls, ALadderStepWaitingForItsPriceTakesNoTapUntilTheStoreHasIt) {
  Launch({"--now", std::string(Start), "--service", "store=fail"});
  Do({"ready", "open main 5", "ready", "step 3", fmt::format("clock server {}", LadderRuns),
      "step 3", "tap buttonHome", "step 1", "ready", "step 2"});
  if (!FindWidget("ProgressiveOfferPopup/safeArea/window")) {
    Do({"tap floatingButtonV2/button", "step 2"});
  }
  Do({"tap \"FREE\"", "step 2", "tap RewardPopup/content/buttons/okButton", "step 2"});
  ASSERT_TRUE(ShowsText("Loading..."));
  EXPECT_FALSE(CanTap("Loading...")) << "the store has nothing to sell yet";

  Do({"service store ok", "step 1"});
  ASSERT_TRUE(ShowsText("$0.99"));
  Do({"tap \"$0.99\"", "step 1", "tap TestStore/buttonBuy", "step 3"});
  EXPECT_EQ(Journal("driver", "purchase").size(), 1u) << "the popup stayed open all along";
}

// Every card sold at the store's price waits for it as the ladder does, and sells once it has it.
TEST_F(DeadControls, ThePriceButtonsOfTheShopAndTheCalendarWaitForTheirPrices) {
  struct Case {
    std::string_view tab, button;
  };
  for (const Case& each : {Case{"shopPageTabIndicator", "removeAdsA/column/stack/buttonBuy"},
                           Case{"shopPageTabIndicator", "prepaidNoAdsA/inactiveRoot/buttonBuy"},
                           Case{"dailyPageTabIndicator", "iapPackUnlockAllDaily/buttonBuy"}}) {
    Returning({"--service", "store=fail"});
    Do({fmt::format("tap {}", each.tab), "step 2"});
    EXPECT_TRUE(RefusesATap(each.button)) << each.button;
    EXPECT_TRUE(ShowsText("Loading...")) << each.button;
    Do({"service store ok", "step 1.5"});
    EXPECT_TRUE(TakesATap(each.button)) << each.button;
    Do("step 1");
    EXPECT_TRUE(ShowsInside("TestStore")) << each.button << " opens the store's sheet";
    Kill();
    files.Remove(DevicePath());
  }
}

// A locked book sold in the store waits for its price as the cards do: on the premium page, in the
// home page's Premium list (an event's book and a Premium book, with memberships on).
TEST_F(DeadControls, ALockedBookSoldInTheStoreTakesNoTapUntilItHasItsPrice) {
  struct Case {
    std::string_view preset, tab, book;
  };
  for (const Case& each : {Case{"premium", "premiumPageTabIndicator", "book_custom_6"},
                           Case{"members", "homePremiumModePageTabIndicator", "book_custom_6"},
                           Case{"members", "homePremiumModePageTabIndicator", "book_premium_1"}}) {
    const std::string what = fmt::format("{} on {}", each.book, each.tab);
    const std::string tile = fmt::format("{}/buttonSelect", each.book);
    Returning({"--config", Preset(each.preset), "--service", "store=fail"});
    if (FindWidget("buttonClaim_Green")) {
      Do({"tap buttonClaim_Green", "step 1", "tap buttonDecline", "step 1"});
    }
    Do({fmt::format("tap {}", each.tab), "step 2"});
    EXPECT_TRUE(RefusesATap(tile)) << what;
    const auto isLoading = [&] {
      return FindWidget(tile).value()["text"].Text().find("Loading...") != std::string::npos;
    };
    EXPECT_TRUE(isLoading()) << what;
    // The tile asks the store again every half second; it takes taps from the frame it shows the
    // price.
    Do("service store ok");
    std::string early;
    for (int frame = 0; frame < 90 && isLoading(); ++frame) {
      if (CanTap(tile)) early += fmt::format(" {}", frame);
      Do(fmt::format("step {}", Frame));
    }
    EXPECT_EQ(early, "") << what << " took taps while loading, in these frames";
    ASSERT_FALSE(isLoading()) << what;
    EXPECT_TRUE(CanTap(tile)) << what;
    EXPECT_TRUE(TakesATap(tile)) << what;
    Do("step 1");
    EXPECT_TRUE(ShowsText("Do you want to unlock this level?")) << what;
    Kill();
    files.Remove(DevicePath());
  }
}

// With the city's first building bought the level's city button always takes a tap, and its dot
// says only what is true.
TEST_F(DeadControls, TheLevelsCityButtonAfterAFinishedCity) {
  constexpr std::string_view Finished =
      R"({"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":1})";
  constexpr std::string_view GiftWaits =
      R"({"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":0})";
  struct Case {
    std::string_view record;
    int money;
    bool takesTaps, showsDot;
  };
  // The second city's cheapest building costs 400.
  for (const Case& each : {Case{Finished, 0, true, false}, Case{GiftWaits, 0, true, true},
                           Case{Finished, 300, true, false}, Case{Finished, 400, true, true},
                           Case{{}, 0, false, false}}) {
    const std::string what = fmt::format("{} with {}", each.record, each.money);
    Launch({"--config", Preset("city")});
    Do("ready");
    if (!each.record.empty()) Do(fmt::format("set building_world_info_ {}", each.record));
    Do({fmt::format("set currency_money {}", each.money), "pause"});
    Launch({"--config", Preset("city")});
    Do({"ready", "open main 9", "ready", "step 2"});
    ASSERT_TRUE(FindWidget("buttonCityNotification")) << what;
    EXPECT_EQ(CanTap("buttonCityNotification"), each.takesTaps) << what;
    EXPECT_EQ(FindWidget("buttonCityNotification/iconNotif/text").has_value(), each.showsDot)
        << what;
    if (each.takesTaps) {
      Do({"tap buttonCityNotification", "step 1", "ready", "step 2"});
      EXPECT_TRUE(ShowsInside("pageBuilding")) << what;
    }
    Kill();
    files.Remove(DevicePath());
  }
}

TEST_F(DeadControls, APreviousMonthPlayedThroughButNeverBoughtIsNotOwned) {
  Launch({"--now", std::string(September)});
  Do({"ready", "set level_main_1 1", "set level_main_2 1", "set level_main_3 1"});
  for (int day = FirstOfAugust; day < FirstOfAugust + DaysOfAugust; ++day) {
    Do(fmt::format("set level_daily_{} 1", day));
  }
  Do("pause");
  Launch({"--now", std::string(September)});
  Do({"ready", "tap dailyPageTabIndicator", "step 1", "tap buttonPrevMonth", "step 1"});
  ASSERT_TRUE(ShowsText("Unlock All August Challenges"));
  EXPECT_TRUE(RefusesATap("iapPackUnlockAllDaily/buttonBuy")) << "nothing is left to unlock";
  EXPECT_TRUE(ShowsText("$4.99")) << "its price stays in view";
  EXPECT_FALSE(ShowsText("Owned"));

  // September is still to be played.
  Do({"tap buttonNextMonth", "step 1"});
  EXPECT_TRUE(TakesATap("iapPackUnlockAllDaily/buttonBuy"));
}

TEST_F(DeadControls, ASecondTapOnTheBookmarkLeavesItsModeSpendingNothing) {
  Launch({"--var", "bookmarkEnabled=1"});
  Do({"ready", "place"});
  Do({"tap buttonBookmark", "step 6", "await RewardPopup/okButton", "step 1",
      "tap RewardPopup/okButton", "step 3"});
  const std::optional<std::string> bookmarks = Get("powerupsBookmark");
  const int placed = Do("level")["placed"].Int();

  Do({"tap buttonBookmark", "step 0.5"});
  ASSERT_FALSE(CanTap("buttonHint")) << "the mode is on";
  Do({"tap buttonBookmark", "step 0.5"});
  EXPECT_TRUE(CanTap("buttonHint"));
  EXPECT_TRUE(CanTap("buttonCompass"));
  EXPECT_FALSE(ShowsText("Tap a sticker to bookmark it"));
  EXPECT_EQ(Get("powerupsBookmark"), bookmarks);
  Do({"place", "step 1"});
  EXPECT_EQ(Do("level")["placed"].Int(), placed + 1) << "the tray is given back";
}

// A hint bought with a video pauses the level while its popup shows it. A live-ops step whose
// payment clears meanwhile shows its goods in the same popup; closing that closes both, the hint
// reaches its button and play goes on.
TEST_F(DeadControls, APurchasePaidWhileAVideosHintShowsLeavesTheLevelPlayingAfterCollect) {
  Launch();
  Do({"ready", "set powerupsHint 0", "pause"});
  Launch();
  // A profile at level 5 gets the offers; the ladder follows the first collection event.
  Do({"ready", "open main 5", "ready", "clock server 400000", "step 3", "service store defer",
      "buy peelpage.offer.trail.1", "step 1", "tap buttonBuy", "step 2"});
  Do({"tap buttonHint", "step 6", "await RewardPopup/okButton"});
  ASSERT_TRUE(Do("level")["paused"].Bool());
  Do({"service store ok", "step 2", "tap \"Ok\"", "step 1"});
  ASSERT_TRUE(ShowsText("x80")) << "the step's goods took the popup over";
  Do({"tap RewardPopup/okButton", "step 2"});
  EXPECT_FALSE(FindWidget("RewardPopup/okButton"));
  EXPECT_FALSE(Do("level")["paused"].Bool());
  const std::optional<JsonReader> hints = FindWidget("buttonHint/badgeAmount/textAmount");
  ASSERT_TRUE(hints);
  EXPECT_EQ((*hints)["text"].Text(), "1");
  const int placed = Do("level")["placed"].Int();
  Do({"place", "step 1"});
  EXPECT_EQ(Do("level")["placed"].Int(), placed + 1);
}

class OnboardingMessages : public MenuOnBoardingJourney {
 protected:
  /// Taps `message` away and watches the next half second, in which only `next` may take a tap:
  /// everything else stays under the onboarding's overlays.
  void NothingElseTakesATapAfter(std::string_view message, std::string_view next) {
    Do(fmt::format("tap {}/buttonOverlay", message));
    std::string leaks;
    for (int frame = 0; frame < 30; ++frame) {
      for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
        const std::string path = widget["path"].Text();
        if (widget["tappable"].Bool() && !path.ends_with(next)) {
          leaks += fmt::format("\n{} frames after: {}", frame, path);
          break;
        }
      }
      Do(fmt::format("step {}", Frame));
    }
    EXPECT_EQ(leaks, "") << message;
  }
};

TEST_F(OnboardingMessages, BetweenTheOnboardingsMessagesNothingElseTakesATap) {
  WinTheFirstBook();
  Follow("gachaCardCollectionTabIndicator");
  NothingElseTakesATapAfter("WelcomeToCollectionOverlayUI", "gachaCityUI_1");
  Follow("gachaCityUI_1");
  Follow("buttonContinue");
  Do({"tap GachaCityCardsPopup/buttonClose", "step 2"});
  NothingElseTakesATapAfter("LetsGetCardsOverlayUI", "shopPageTabIndicator");
  Do({"tap shopPageTabIndicator", "step 2"});
  Follow("epicGachaCardPack/buttonPurchase");
  Follow("GachaPackConfirmationPopup/buttonPurchase");
  ThePackOpened();
  Follow("gachaCardCollectionTabIndicator");
  NothingElseTakesATapAfter("HaveCompleteCardSetOverlayUI", "gachaCityUI_1");

  // The step runs on to its end.
  Do({"tap gachaCityUI_1", "step 2", "tap buttonAssemble", "step 8"});
  Follow("GachaConvertSpecialItemPopup/buttonCollect");
  EXPECT_EQ(Get("onboarding-assemble-card"), "True");
}

}  // namespace
}  // namespace peel
