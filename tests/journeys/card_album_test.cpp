/*
 * Follows cards and souvenirs from the first pack to the album, its set popup, assembling,
 * equipping and upgrading. The fixture wins the first book, writes an album record and an amount
 * of money into the save, and launches again, so that each test starts from a known collection.
 * The tests then compare what the screen shows with what the save holds, and some launch once more
 * to see that it lasts.
 */
#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class CardAlbum : public Journey {
 protected:
  // Parses the record anew on each call, so a result kept from before a tap does not follow later
  // changes. A save without the record makes value() throw.
  JsonReader Cards() {
    return JsonReader::Parse(Get("card_collection_info").value(), "card_collection_info");
  }
  // Adds up the three kinds, so a test can see that one was paid without knowing which. A counter
  // that is not saved yet counts as 0.
  int PowerUps() {
    int total = 0;
    for (const char* kind : {"powerupsHint", "powerupsCompass", "powerupsBookmark"}) {
      total += std::stoi(Get(kind).value_or("0"));
    }
    return total;
  }
  /// Starts a new phone that has won the first book, on that save, in the menu.
  void StartWith(const std::string& record, std::string_view money) {
    // The record and the money are set after the win, which replaces whatever the win itself paid.
    // The pause comes last, before the game is launched again.
    Launch();
    Do({"ready", "place all", "await buttonResult",
        fmt::format("set card_collection_info {}", record),
        fmt::format("set currency_money {}", money), "pause"});
    Relaunch();
  }
  void Relaunch() {
    Launch();
    Do({"ready", "tap gachaCardCollectionTabIndicator", "step 1"});
  }
  /// Whether a part of a tile shows.
  bool TileShows(std::string_view tile, std::string_view part) {
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      const std::string path = widget["path"].Text();
      // The slashes on both sides keep gachaCityUI_1 from matching a tile such as gachaCityUI_10.
      if (path.find(fmt::format("/{}/", tile)) != std::string::npos &&
          path.ends_with(fmt::format("/{}", part))) {
        return true;
      }
    }
    return false;
  }
  void NothingClipped() {
    // Sees just the widgets of this moment, so it has to be called again after each popup or page
    // that opens. A failure does not stop the loop, and each overflowing widget is named.
    for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
      EXPECT_FALSE(widget["overflow"].Bool()) << widget["path"].Text();
    }
  }
};

TEST_F(CardAlbum, LevelOnesPackLeadsToNewCardsThatItsSetShowsOnce) {
  Launch();
  Do({"ready", "place all", "await buttonResult", "step 1", "tap buttonResult", "await buttonNext",
      "step 2", "tap buttonNext", "step 0.6", "press 100 380", "move 260 380", "move 420 380",
      "release", "await rectRewardHighlightPanel"});
  while (FindWidget("textRewardRemaining")) Do({"tap rectRewardHighlightPanel", "step 1"});
  Do({"step 2", "tap buttonCollect2", "step 1", "ready", "tap gachaCardCollectionTabIndicator",
      "step 1"});
  // The number of cards is read from the save, so the texts below hold for whatever the pack gave.
  const size_t held = Cards()["collectedCards"].Items().size();
  EXPECT_TRUE(ShowsText(fmt::format("{}/9", held)));
  EXPECT_TRUE(TileShows("gachaCityUI_1", "iconNew/text"));
  EXPECT_TRUE(ShowsText("No souvenir equipped"));

  Do({"tap gachaCityUI_1", "step 1"});
  EXPECT_TRUE(ShowsText("Hot Dog"));
  EXPECT_TRUE(ShowsText("Collect all nine cards to assemble the souvenir"));
  NothingClipped();
  // The popup is still open here: the marks must be gone from the save before it closes, and the
  // tile follows below.
  for (const JsonReader& card : Cards()["collectedCards"].Items()) {
    EXPECT_FALSE(card["isNew"].Bool()) << "seen as the popup opened";
  }
  Do({"tap GachaCityCardsPopup/buttonClose", "step 1"});
  EXPECT_FALSE(TileShows("gachaCityUI_1", "iconNew/text"));
  EXPECT_TRUE(ShowsText(fmt::format("{}/9", held)));
}

TEST_F(CardAlbum, AFullSetMakesASouvenirThatStaysEquipped) {
  StartWith(NewYorkAlbum(1), "0");
  EXPECT_TRUE(ShowsText("9/9"));
  Do({"tap gachaCityUI_1", "step 0.5", "tap buttonAssemble"});
  // No step runs between the two taps, so the button must switch off with the first one and not
  // when the animation ends.
  EXPECT_FALSE(Try("tap buttonAssemble")["ok"].Bool()) << "a second tap finds it switched off";
  Do("step 6");
  EXPECT_TRUE(ShowsText("Hot Dog"));
  EXPECT_TRUE(ShowsText("x1"));
  NothingClipped();
  Do({"tap buttonCollect", "step 1", "tap gachaCityUI_1", "step 1"});
  EXPECT_TRUE(ShowsText("Level 1"));
  EXPECT_TRUE(ShowsText("0/1"));
  Do({"tap GachaCityCardsPopup/buttonEquip", "step 0.5"});
  EXPECT_TRUE(ShowsText("EQUIPPED"));
  EXPECT_TRUE(ShowsText("Active Skill:"));

  Do({"tap GachaCityCardsPopup/buttonClose", "step 1", "pause"});
  // The equipped souvenir now has to come from the save.
  Relaunch();
  EXPECT_TRUE(ShowsText("Active Skill:"));
  Do({"tap buttonBannerEquip", "step 1"});
  EXPECT_TRUE(ShowsText("Equipped"));
  NothingClipped();
  Do({"tap equipNoneSpecialItemUI", "step 0.5", "tap GachaEquipSpecialItemPopup/buttonEquip",
      "step 0.5"});
  EXPECT_EQ(Cards()["equippedSpecialItem"]["id"].Text(), "");
}

TEST_F(CardAlbum, AnUpgradeAtExactlyThePriceLeavesNoMoney) {
  StartWith(NewYorkAlbum(0, 1, 1), "1000");
  Do({"tap gachaCityUI_1", "step 1"});
  EXPECT_TRUE(ShowsText("1/1"));
  EXPECT_TRUE(ShowsText("1000"));
  // The boundary case: 1000 held less 1000 paid leaves 0. A check that asked for more money than
  // the price would fail here.
  Do("tap GachaCityCardsPopup/buttonUpgrade");
  EXPECT_FALSE(Try("tap GachaCityCardsPopup/buttonUpgrade")["ok"].Bool())
      << "it has no points left";
  Do("step 2");
  EXPECT_TRUE(ShowsText("Level 2"));
  NothingClipped();
  EXPECT_EQ(Get("currency_money"), "0");
  Do({"tap buttonNext", "step 1"});
  // The single point was spent, and the next level asks for two.
  EXPECT_TRUE(ShowsText("0/2"));
  EXPECT_EQ(Cards()["collectedSpecialItems"].Items().at(0)["level"].Int(), 2);
}

TEST_F(CardAlbum, ATopLevelSouvenirReadsMaxAndItsSetPaysAPowerUpOnce) {
  StartWith(NewYorkAlbum(1, 5), "0");
  EXPECT_TRUE(ShowsText("Max"));
  const int before = PowerUps();
  Do({"tap gachaCityUI_1", "step 0.5", "tap buttonAssemble"});
  EXPECT_FALSE(Try("tap buttonAssemble")["ok"].Bool()) << "a second tap finds it switched off";
  Do("step 6");
  EXPECT_FALSE(ShowsText("Hot Dog")) << "a power-up shows in its place";
  // Counted before buttonCollect is tapped, so the payment does not wait for it. The same sum
  // after the relaunch shows that it is not paid again.
  EXPECT_EQ(PowerUps(), before + 1);
  Do({"tap buttonCollect", "step 1", "tap gachaCityUI_1", "step 1"});
  EXPECT_TRUE(ShowsText("MAX"));
  Do("pause");
  Relaunch();
  EXPECT_EQ(PowerUps(), before + 1);
}

}  // namespace
}  // namespace peel
