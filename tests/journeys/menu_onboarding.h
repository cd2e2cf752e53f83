/*
 * Walks a test player through the first steps of the guided menu road by driving the game with
 * text commands. The steps build on each other: WinTheFirstBook relaunches into the menu, then
 * TheCardsStep, TheFreePackBought and ThePackOpened follow in that order, since each starts on the
 * screen the one before left. Follow taps and then lets 1.5 seconds play, so the next target is
 * up.
 */
#pragma once

#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {

/// The default road's first menu, followed by the hand alone.
class MenuOnBoardingJourney : public Journey {
 protected:
  MenuOnBoardingJourney() { playsOnBoarding = true; }

  /// A new phone that has won the first book, relaunched into the menu.
  void WinTheFirstBook() {
    Launch();
    Do({"ready", "place all", "await buttonResult", "step 3"});
    Launch();
    Do({"ready", "step 3"});
  }
  void Follow(std::string_view target) { Do({fmt::format("tap {}", target), "step 1.5"}); }
  /// Only the target of the hand takes a tap.
  bool IsTheOnlyTappable(std::string_view target) {
    // Counts the tappable widgets and notes whether one path ends with the target, so a second
    // tappable widget makes the count 2 and the answer false even when the target is there. The
    // tail must match unbroken.
    int tappable = 0;
    bool found = false;
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      if (!widget["tappable"].Bool()) continue;
      ++tappable;
      found = found || widget["path"].Text().ends_with(target);
    }
    return found && tappable == 1;
  }

  void TheCardsStep() {
    EXPECT_TRUE(IsTheOnlyTappable("gachaCardCollectionTabIndicator"));
    Follow("gachaCardCollectionTabIndicator");
    Follow("WelcomeToCollectionOverlayUI/buttonOverlay");
    EXPECT_TRUE(IsTheOnlyTappable("gachaCityUI_1"));
    Follow("gachaCityUI_1");
    Follow("buttonContinue");
    Do({"tap GachaCityCardsPopup/buttonClose", "step 2"});
  }
  void TheFreePackBought() {
    Follow("LetsGetCardsOverlayUI/buttonOverlay");
    Do({"tap shopPageTabIndicator", "step 2"});
    const std::optional<JsonReader> card = FindWidget("epicGachaCardPack/buttonPurchase");
    ASSERT_TRUE(card);
    // The price is read before the tap, while the card still shows the offer.
    EXPECT_EQ((*card)["text"].Text(), "FREE");
    Follow("epicGachaCardPack/buttonPurchase");
    EXPECT_FALSE(FindWidget("GachaPackConfirmationPopup/safeArea/window/buttonClose"))
        << "it must be bought";
    Follow("GachaPackConfirmationPopup/buttonPurchase");
  }
  /// Slashed across at `y`, the middle of the screen.
  void ThePackOpened(int y = 480) {
    // Four slashes are made, then the loop taps rewards away until their panel is gone.
    for (int slash = 0; slash < 4; ++slash) {
      Do({fmt::format("press 120 {}", y), fmt::format("move 270 {}", y),
          fmt::format("move 420 {}", y), "release", "step 1"});
    }
    while (FindWidget("rectRewardHighlightPanel")) Do({"tap rectRewardHighlightPanel", "step 0.7"});
    Do({"step 2", "tap GachaRewardPopup/buttonCollect", "step 3"});
  }
  bool CanTap(std::string_view target) {
    const std::optional<JsonReader> widget = FindWidget(target);
    return widget && (*widget)["tappable"].Bool();
  }
  int Keys() { return std::stoi(Get("currency_key").value_or("0")); }
};

}  // namespace peel
