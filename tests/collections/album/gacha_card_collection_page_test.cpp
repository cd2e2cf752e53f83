/*
 * Checks the album page: up to which level its sets open, what each city tile reads, and how the
 * souvenir banner leads to the choice popup. Each test writes a card record first and opens the
 * menu afterwards, so the tiles are built from that record. The expected texts are compared as
 * whole lists, so an extra or missing badge fails as well as a wrong word.
 */
#include "collections/album/gacha_card_collection_page.h"

#include "album_test.h"
#include "collections/album/gacha_city_ui.h"
#include "menus/tabs/menu_page.h"

namespace peel {
namespace {

using AlbumPage = AlbumTest;
using Texts = std::vector<std::string>;

constexpr std::string_view Page = "gachaCardCollectionPage";

/// Gives the player one card of a set.
void HoldOneCardOf(int64_t level) {
  // Adds to the record in force, where Own replaces it whole. A test that needs both must
  // therefore call Own first.
  GachaInfo record = UserData::LoadGachaInfo();
  const CardCollectionSO& card =
      GachaCollectionsController::Instance()->GetGachaConfig(level).cardCollectionSOList.front();
  record.collectedCards.push_back({.id = card.id, .quantity = 1, .isNew = true});
  UserData::SetGachaInfo(record);
  ServerManager::Instance()->onLoadSucceed.Raise();
}

TEST_F(AlbumPage, ASetOpensWithItsCityOrItsLevelOrOneOfItsCards) {
  using Controller = GachaCardCollectionPage;
  // The sets open at the linear levels 1, 3, 5, 7 and 9.
  for (const auto& [completed, highest] :
       {std::pair<int64_t, int64_t>{0, -1}, {1, 1}, {4, 3}, {9, 9}, {40, 9}}) {
    // The answer is the highest opening level not above the completed one: 4 completed levels give
    // 3, and 40 still give 9. With none completed it is -1.
    EXPECT_EQ(Controller::GetHighestShouldUnlockedLevel(true, completed), highest) << completed;
  }
  HoldOneCardOf(7);
  EXPECT_EQ(Controller::GetHighestShouldUnlockedLevel(true, 1), 7) << "and so do those below it";

  Boot(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 0}}})");
  EXPECT_EQ(Controller::GetHighestShouldUnlockedLevel(false, 0), 1) << "the city being built";
  // Outside the linear flow the saved city counts, not the argument: two completed cities open
  // level 3, the one being built. A held card of level 4 then outranks it.
  UserData::SaveLevelBuilding({.completedLevel = 2});
  EXPECT_EQ(Controller::GetHighestShouldUnlockedLevel(false, 0), 3);
  HoldOneCardOf(4);
  EXPECT_EQ(Controller::GetHighestShouldUnlockedLevel(false, 0), 4);
}

TEST_F(AlbumPage, TilesTellWhatIsHeldAndWhatCanBeDone) {
  Own(1);
  HoldOneCardOf(5);
  OpenMenu();
  TapWidget("gachaCardCollectionTabIndicator", 1);
  EXPECT_EQ(TextsIn("gachaCityUI_1"), (Texts{"New York", "9/9", "!"}));
  EXPECT_EQ(TextsIn("gachaCityUI_3"), (Texts{"Paris", "0/9"})) << "open below a held card";
  EXPECT_EQ(TextsIn("gachaCityUI_5"), (Texts{"Tokyo", "1/9", "NEW"}));
  EXPECT_EQ(TextsIn("gachaCityUI_7"), (Texts{"Locked", "0/9"}));
  EXPECT_TRUE(IsShown(Part("gachaCityUI_7", "iconLock")));
  Node& content = Part(Page, "rectContent");
  // The closing tile must stay the last child, behind the sets, and take no tap.
  EXPECT_EQ(content.Child(content.ChildCount() - 1).Name(), "gachaCityUIComingSoon");
  EXPECT_FALSE(CanTap("gachaCityUIComingSoon"));

  TapWidget("gachaCityUI_1", 1);
  EXPECT_TRUE(Shows("GachaConvertSpecialItemPopup")) << "a full set is assembled, not shown";
}

TEST_F(AlbumPage, ASouvenirThatCanReachTheTopFillsItsBar) {
  struct Case {
    int level, points;
    Texts texts;
  };
  // The level-ups after 3 take 3 and 4 points.
  for (const Case& each : {Case{5, 0, {"New York", "Max"}}, Case{3, 7, {"New York", "9/9"}},
                           Case{3, 6, {"New York", "0/9"}}}) {
    // No copies are held, so a full bar can come only from points. From level 3 the top needs 3 +
    // 4 = 7: seven points read 9/9 and six read 0/9.
    Own(0, each.level, each.points);
    SetMoney(0);
    OpenMenu();
    TapWidget("gachaCardCollectionTabIndicator", 1);
    EXPECT_EQ(TextsIn("gachaCityUI_1"), each.texts) << each.level << " " << each.points;
  }
}

TEST_F(AlbumPage, TheBannerShowsTheEquippedSouvenirAndOpensTheChoice) {
  Own(0, 2);
  OpenMenu();
  TapWidget("gachaCardCollectionTabIndicator", 1);
  EXPECT_TRUE(IsShown(Part(Page, "textNoSouvenir")));
  // Equipped while the page is open, and only frames are run after it: the banner has to follow
  // without a new menu.
  Cards().EquipSpecialItem(Cards().GetSpecialItemInstance(1));
  RunFrames();
  EXPECT_EQ(TextsOf(Part(Page, "rectEquipGroup")),
            (Texts{"Active Skill:", "Place 59 stickers to get a booster",
                   "-4.8% money per sticker place"}));
  int clicks = 0;
  GachaCardCollectionPage& page =
      *Widget("gachaCardCollectionPage").Find<GachaCardCollectionPage>();
  page.OnBannerClicked.Connect(Callback<>::Unowned([&clicks] { ++clicks; }));
  TapWidget("buttonBannerEquip", 1);
  EXPECT_TRUE(Shows("GachaEquipSpecialItemPopup"));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace peel
