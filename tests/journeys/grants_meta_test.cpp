#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// Kills the game at a step of the saves that a tap starts, and relaunches it.
class MetaGrants : public Journey {
 protected:
  /// Copies of every card held.
  int64_t Cards() {
    const std::optional<std::string> record = Get("card_collection_info");
    if (!record) return 0;
    int64_t count = 0;
    for (const JsonReader& card : JsonReader::Parse(*record, "record")["collectedCards"].Items()) {
      count += card["quantity"].Int();
    }
    return count;
  }
  /// Taps `target` with the disk set to die at its Nth step from now; then a fresh launch.
  void TapAndKillAt(int step, std::string_view target) {
    Do(fmt::format("service disk kill:{}", step));
    const bool lives =
        Try(fmt::format("tap {}", target))["ok"].Bool() && Try("step 2")["ok"].Bool();
    lives ? Kill() : static_cast<void>(Reap());
    Launch();
    Do({"ready", "step 4"});
  }
};

/// The onboarding's free Large pack, cut off at each step of its save and of the one after it.
class TheFreePack : public MetaGrants, public testing::WithParamInterface<int> {
 protected:
  TheFreePack() { playsOnBoarding = true; }
  void Follow(std::string_view target) { Do({fmt::format("tap {}", target), "step 1.5"}); }
  /// A new phone that has won the first book and been led to the free pack's confirmation.
  void ReachTheFreePack() {
    Launch();
    Do({"ready", "place all", "await buttonResult", "step 3"});
    Launch();
    Do({"ready", "step 3"});
    Follow("gachaCardCollectionTabIndicator");
    Follow("WelcomeToCollectionOverlayUI/buttonOverlay");
    Follow("gachaCityUI_1");
    Follow("buttonContinue");
    Do({"tap GachaCityCardsPopup/buttonClose", "step 2"});
    Follow("LetsGetCardsOverlayUI/buttonOverlay");
    Do({"tap shopPageTabIndicator", "step 2"});
    Follow("epicGachaCardPack/buttonPurchase");
  }
};

TEST_P(TheFreePack, IsSavedWithTheMarkThatItWasGiven) {
  ReachTheFreePack();
  const int64_t cards = Cards();
  TapAndKillAt(GetParam(), "GachaPackConfirmationPopup/buttonPurchase");

  const bool hasCards = Cards() > cards;
  const bool isMarked = Get("onboarding-get-epic-pack") == "True";
  EXPECT_EQ(hasCards, isMarked) << "the cards and the mark are saved together, or neither";
  if (hasCards) {
    EXPECT_FALSE(FindWidget("LetsGetCardsOverlayUI/buttonOverlay")) << "offered again";
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TheFreePack, testing::Values(3, 5, 8, 9, 12),
                         [](const testing::TestParamInfo<int>& info) {
                           return "kill" + std::to_string(info.param);
                         });

TEST_F(MetaGrants, AShopPackBoughtWithKeysIsSavedWithItsPrice) {
  Launch();
  Do({"ready", "set currency_key 1000", "pause"});
  int landed = 0;
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    Kill();
    Launch();
    Do("ready");
    const std::optional<std::string> keys = Get("currency_key");
    const std::optional<std::string> money = Get("currency_money");
    Do({"tap shopPageTabIndicator", "step 2", "tap epicGachaCardPack/buttonPurchase", "step 1.5"});
    TapAndKillAt(step, "GachaPackConfirmationPopup/buttonPurchase");
    // Every pack pays money with its cards.
    EXPECT_EQ(Get("currency_key") != keys, Get("currency_money") != money)
        << "the price and the pack are saved together, or neither";
    landed += Get("currency_key") != keys ? 1 : 0;
  }
  EXPECT_GT(landed, 0) << "a save that gets far enough keeps the purchase";
}

}  // namespace
}  // namespace peel
