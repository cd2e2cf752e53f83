/*
 * Checks the city: the rules for its reward lists, the purchase of buildings, and the way from a
 * finished city to the next one. The reward tests feed changed JSON to the reader and compare what
 * it pays. The building tests start the game with a chosen intro mode, open the city tab and
 * upgrade buildings with money given for the purpose. Progress lies in the saved building info, so
 * a new visit to the menu shows whether a purchase was kept. After such a visit the controller is
 * fetched again.
 */
#include "collections/city/building_controller.h"

#include <nlohmann/json.hpp>

#include "collections/city/city_book_loader.h"
#include "collections/city/city_early_controller.h"
#include "collections/city/city_rewards.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/base/json_reader.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "menus/books/book_cards_fixture.h"

namespace peel {
namespace {

using CityRewardsTest = BookCardsTest;

TEST_F(CityRewardsTest, RefusesListsThatBreakThePackRules) {
  const std::string good = JsonReader::LoadContent(CityRewards::File).Dump();
  EXPECT_NO_THROW(CityRewards::Read(JsonReader::Parse(good, "city/rewards.json")));
  const struct {
    // The last part is a piece of the expected error message, so each list must be refused for its
    // own reason and not merely refused.
    std::string_view field, value, fault;
  } cases[] = {
      {"linearCityCompletionRewards",
       R"([[{"reward": {"epicPack": 1}, "count": 1}, {"reward": {"keys": 1}, "count": 1}],
           [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}],
           [{"reward": {"keys": 1}, "count": 1}]])",
       "only its card pack"},
      {"linearCityCompletionRewards",
       R"([[{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}],
           [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}]])",
       "must be a card pack"},
      {"rewards", R"([{"keys": 1}, [{"hint": 1}, {"rarePack": 1}], {"money": 5}])",
       "must not hold a card pack"},
      {"earlyBuildingCompletionRewards",
       R"([{"commonPack": 1}, {"commonPack": 1}, {"commonPack": 1}, {"rarePack": 1},
           {"rarePack": 1}])",
       "list of power-ups"},
      {"earlyBuildingCompletionRewards",
       R"([[{"hint": 1}], {"commonPack": 2}, {"commonPack": 1}, {"rarePack": 1}, {"rarePack": 1}])",
       "one card pack"},
      {"earlyCityCompletionRewards",
       R"([[{"reward": {"epicPack": 1}, "count": 2}], [{"reward": {"keys": 1}, "count": 1}],
           [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}], [{"reward": {"keys": 1}, "count": 1}]])",
       "only its card pack"},
      {"linearBuildingCompletionRewards", R"(["common", "rare"])", "one entry for each city"},
  };
  for (const auto& [field, value, fault] : cases) {
    SCOPED_TRACE(field);
    // Each case starts from the valid content again, so exactly one field is wrong at a time.
    nlohmann::ordered_json data = nlohmann::ordered_json::parse(good);
    data[std::string(field)] = nlohmann::ordered_json::parse(value);
    // Caught by hand because the message matters: it must name the file, the field and the fault.
    // If nothing is thrown, the added failure reports it.
    try {
      CityRewards::Read(JsonReader::Parse(data.dump(), "city/rewards.json"));
      ADD_FAILURE() << "accepted";
    } catch (const DataError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find("city/rewards.json"), std::string::npos) << message;
      EXPECT_NE(message.find(field), std::string::npos) << message;
      EXPECT_NE(message.find(fault), std::string::npos) << message;
    }
  }
}

TEST_F(CityRewardsTest, EachCityPaysWhatTheRoadsPromise) {
  const CityRewards& city = CityRewards::Get();
  EXPECT_NE(city.linearCityCompletionRewards[0].Pack(), nullptr);
  EXPECT_NE(city.earlyCityCompletionRewards[0].Pack(), nullptr);
  EXPECT_TRUE(city.earlyBuildingCompletionRewards[0]->As<RewardBundleSO>());
  // Only the first building entry is a bundle; from the second on each one is a card pack.
  for (size_t later = 1; later < CityRewards::Cities; ++later) {
    EXPECT_TRUE(city.earlyBuildingCompletionRewards[later]->As<RewardGachaPackSO>());
  }
  const RewardList paid = city.linearCityCompletionRewards[1].Poll();
  // Must stop the test on a mismatch, since the next line reads the second element.
  ASSERT_EQ(paid.size(), city.linearCityCompletionRewards[1].rewards.size());
  EXPECT_EQ(paid[1]->Amount(), city.linearCityCompletionRewards[1].rewards[1].count);
}

class BuildingControllerTest : public BookCardsTest {
 protected:
  // Runs at most 3600 frames and then evaluates the condition once more, so the condition must
  // bear being asked repeatedly. The function returns void because ASSERT_TRUE needs it.
  template <class Condition>
  void RunUntil(Condition condition) {
    for (int frame = 0; frame < 3600 && !condition(); ++frame) RunFrames();
    ASSERT_TRUE(condition());
  }
  // Waits for both the controller and its level, since buildings can be asked for only once the
  // level is ready. Call it again after OpenCity instead of keeping the old reference.
  BuildingController& City() {
    RunUntil([] {
      return BuildingController::Instance() && BuildingController::Instance()->IsLevelReady();
    });
    return *BuildingController::Instance();
  }
  void OpenCity() {
    OpenMenu();
    Tap(Menu().buildingModePageTabIndicator);
    RunFrames(60);
  }
  static StickerBuilding& Building(BuildingController& city, int index) {
    return *city.GetStickerBuilding(index);
  }
};

TEST_F(BuildingControllerTest, EachPurchaseIsSavedAndRestoredAtTheNextVisit) {
  BootWith(R"("metaIntroMode": 0)");
  OpenCity();
  BuildingController& city = City();
  EXPECT_EQ(city.CurrentLevel(), 1);
  EXPECT_FALSE(BuildingController::HasAnyProgression());
  StickerBuilding& first = Building(city, 0);
  EXPECT_FALSE(first.IsBought());
  // Read before the purchase, because afterwards the next upgrade is a different one.
  const int price = first.GetNextStickerUpgrade()->cost;

  // One short of the price: neither the building nor the money may change.
  UserData::AddMoney(price - 1);
  first.Upgrade();
  EXPECT_FALSE(first.IsBought()) << "one short of the price";
  EXPECT_EQ(UserData::Money(), price - 1);

  UserData::AddMoney(1);
  first.Upgrade();
  // Level indices count from 0, and -1 stands for not bought. The saved list therefore reads 0 for
  // this building and -1 for the other four.
  EXPECT_EQ(first.StickerLevelIndex(), 0);
  EXPECT_EQ(UserData::Money(), 0) << "exactly the price is enough";
  EXPECT_EQ(UserData::LoadBuildingInfo().stickerLevelIndexList,
            (std::vector<int>{0, -1, -1, -1, -1}));
  EXPECT_TRUE(BuildingController::HasAnyProgression());

  // Opens the menu a second time, so the level can come only from what was saved.
  OpenCity();
  EXPECT_EQ(Building(City(), 0).StickerLevelIndex(), 0);
}

TEST_F(BuildingControllerTest, APurchaseBurstsAndPunchesOnTheBuildingsOwnPicture) {
  BootWith(R"("metaIntroMode": 0)");
  // Saved before the city opens, so the first building is restored, not bought, and must appear
  // without any effect.
  UserData::SaveLevelBuilding({0, {0, -1, -1, -1, -1}, 0});
  OpenCity();
  BuildingController& city = City();
  Node& restored = Building(city, 0).GetNode();
  ASSERT_TRUE(restored.Find<Image>()) << "the building is its picture, where its badge flies from";
  EXPECT_TRUE(restored.IsActive());
  EXPECT_FALSE(restored.FindChild("upgradeParticle")) << "a restored level plays nothing";
  EXPECT_FALSE(Building(city, 1).GetNode().IsActive()) << "not bought yet";

  StickerBuilding& second = Building(city, 1);
  // Gives exactly the price of the next upgrade, so this one purchase is possible.
  UserData::AddMoney(second.GetNextStickerUpgrade()->cost);
  second.Upgrade();
  Node& bought = second.GetNode();
  EXPECT_TRUE(bought.IsActive());
  EXPECT_TRUE(bought.FindChild("upgradeParticle"));
  // Three frames in, the punch is under way and the scale is above 1. After 120 more it must be
  // back at exactly 1 and the particle gone.
  RunFrames(3);
  EXPECT_GT(bought.Scale().x, 1) << "punched";
  RunFrames(120);
  EXPECT_EQ(bought.Scale(), Vec2(1));
  EXPECT_FALSE(bought.FindChild("upgradeParticle"));
}

TEST_F(BuildingControllerTest, EveryButtonStaysOnThePage) {
  BootWith(R"("metaIntroMode": 0)");
  OpenCity();
  BuildingController& city = City();
  const Rect page = ScreenRectOf(city.Book()->GetNode());
  // The button hangs beside the building under the same parent and is found by the building's name
  // plus "Button", so a renamed node breaks this path.
  for (const BookBuilding::StickerSet& set : city.Book()->StickerSets()) {
    const Ref<Node> button = set.stickerBuilding->GetNode().Parent()->FindChild(
        set.stickerBuilding->GetNode().Name() + "Button/column/upgradeStickerUIBuilding");
    ASSERT_TRUE(button);
    SCOPED_TRACE(button->Name());
    EXPECT_GE(ScreenRectOf(*button).min.y, page.min.y) << "below the page, under the tabs";
  }
}

TEST_F(BuildingControllerTest, ARestoreWithoutACityDropsTheOldOne) {
  BootWith(R"("metaIntroMode": 0)");
  UserData::SaveLevelBuilding({0, {3, 2, -1, -1, -1}, 0});
  // Loads the old city into memory first. Only then does deleting the key and reloading show that
  // the memory is cleared too.
  BuildingController::LoadBuildingInfo();
  SecurePrefs::DeleteKey("building_world_info_");
  BuildingController::ReloadBuildingInfo();
  EXPECT_FALSE(BuildingController::HasAnyProgression());

  OpenCity();
  StickerBuilding& second = Building(City(), 1);
  EXPECT_EQ(Building(City(), 0).StickerLevelIndex(), -1);
  UserData::AddMoney(second.GetNextStickerUpgrade()->cost);
  second.Upgrade();
  // The old levels 3 and 2 must leave no trace: the first building is back at -1, and the second
  // goes to 0, not 3.
  EXPECT_EQ(UserData::LoadBuildingInfo().stickerLevelIndexList,
            (std::vector<int>{-1, 0, -1, -1, -1}));
}

TEST_F(BuildingControllerTest, TheLastBuildingFinishesTheCityAndTheClaimMovesOn) {
  BootWith(R"("linearFtue": 0, "metaIntroMode": 0)");
  OpenCity();
  BuildingController& city = City();
  std::optional<RewardList> gift;
  // Connected before the first purchase, so that a gift shown too early would be caught by the
  // check in the loop.
  city.OnShowCompletionReward.Connect(&city, [&](const RewardList& rewards) { gift = rewards; });
  UserData::AddMoney(1'000'000);
  for (int index = 0; index < 5; ++index) {
    while (!Building(city, index).IsMaxLevel()) Building(city, index).Upgrade();
    // Gives each finished building time to play out. Only the fifth may bring the gift.
    RunFrames(600);
    if (index < 4) EXPECT_FALSE(gift);
  }
  RunUntil([&] { return gift.has_value(); });
  ASSERT_EQ(gift->size(), 2u) << "one of the first two rewards, and the third";
  EXPECT_EQ(gift->back(), CityRewards::Get().rewards[2]);
  // Finishing raises the completed count and empties the building list at once, while the claimed
  // count moves only with ClaimReward.
  EXPECT_EQ(UserData::LoadBuildingInfo().completedLevel, 1);
  EXPECT_TRUE(UserData::LoadBuildingInfo().stickerLevelIndexList.empty());

  city.ClaimReward();
  EXPECT_EQ(UserData::LoadBuildingInfo().claimedCompletedLevelReward, 1);
  city.OnFinishedShowReward_Reload();
  // Asks for the instance anew in every frame, because the reload may put another controller in
  // place.
  RunUntil([] { return BuildingController::Instance()->CurrentLevel() == 2; });
}

TEST_F(BuildingControllerTest, ABookThatDoesNotFitTheCostTableIsRefused) {
  Boot();
  Node& parent = World::Get().ActiveScene().AddChild("parent");
  // The book has five sticker sets with upgrades to price; a table of four costs does not fit and
  // yields null instead of a book.
  EXPECT_EQ(InstantiateCityBook("Building_New_York", parent, std::vector<int>{1, 2, 3, 4}),
            nullptr);
  BookBuilding* city =
      InstantiateCityBook("Building_New_York", parent, std::vector<int>{1, 2, 3, 4, 5});
  ASSERT_NE(city, nullptr);
  ASSERT_EQ(city->StickerSetCount(), 5u);
  for (const BookBuilding::StickerSet& set : city->StickerSets()) {
    // The last upgrade of every set costs 5, the table's last entry, so the table runs along the
    // upgrades of a set and is used anew for each set.
    EXPECT_EQ(set.stickerUpgrades.back().cost, 5) << "the table's costs replace the book's";
  }
}

TEST_F(BuildingControllerTest, TheEarlyCityPaysPowerUpsAndItsFirstCityOpensTheCards) {
  BootWith(R"("metaIntroMode": 2)");
  OpenCity();
  BuildingController& city = City();
  EXPECT_TRUE(Menu().gachaCardCollectionTabIndicator->IsLocked());
  std::optional<RewardList> gift;
  city.OnShowCompletionReward.Connect(&city, [&](const RewardList& rewards) { gift = rewards; });
  UserData::AddMoney(1'000'000);
  // The starting count, so that the loop can expect one more hint per finished building, five in
  // the end.
  const int hints = UserData::Powerup(PowerupType::Hint);
  for (int index = 0; index < 5; ++index) {
    while (!Building(city, index).IsMaxLevel()) Building(city, index).Upgrade();
    // In this flow each finished building shows its own reward popup. It has to be hidden before
    // the next building is upgraded, or the next wait would be met by the old popup.
    RunUntil([] { return RewardPopupController::Instance()->IsShowing(); });
    EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + index + 1) << "paid as it shows";
    RewardPopupController::Instance()->Hide();
    RunUntil([] { return !RewardPopupController::Instance()->IsShowing(); });
  }
  RunUntil([&] { return gift.has_value(); });
  ASSERT_EQ(gift->size(), 1u);
  EXPECT_TRUE(gift->front()->As<RewardGachaPackSO>()) << "the five and four of the first cities";
  // The cards count as unlocked as soon as the city is finished, before the claim. The tab is
  // checked after the reload below.
  EXPECT_TRUE(CityEarlyController::IsGachaUnlocked());

  city.ClaimReward();
  city.OnFinishedShowReward_Reload();
  RunUntil([] { return BuildingController::Instance()->CurrentLevel() == 2; });
  RunFrames(60);
  EXPECT_FALSE(Menu().gachaCardCollectionTabIndicator->IsLocked());
}

}  // namespace
}  // namespace peel
