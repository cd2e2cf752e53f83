/*
 * Runs the city page and its popups inside a booted game, after two plain tests of number
 * formatting and of the first-building rule. The main fixture boots with the city on, adds money
 * and opens the menu. Its tests then reach a popup through its singleton, let game time pass in
 * short steps and look at the state between those steps. The delays are therefore part of what is
 * expected: lengthening an animation or moving a callback can break a test whose end state is
 * still right. A second fixture boots with the other intro setting and finds the city page idle.
 */
#include "collections/city/building_controller.h"
#include "collections/city/ui/building_reward_popup_ui_controller.h"
#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "collections/city/ui/building_ui_controller.h"
#include "collections/city/ui/starting_money_ui_controller.h"
#include "collections/packs/gacha_pack_so.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/player/records.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_library.h"
#include "engine/render/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "level_ui/hud/button_city_notification.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/main/menu_snapshots.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

TEST(CityProgress, CountsAndPercentages) {
  EXPECT_EQ(ProgressionText(0, 25), "0 / 25");
  EXPECT_EQ(ProgressionText(25, 25), "25 / 25");
  EXPECT_FLOAT_EQ(ProgressionFill(5, 25), 0.2f);
  // The fill stops at 1 when the count passes its goal, and a goal of 0 gives an empty bar instead
  // of a division by zero.
  EXPECT_FLOAT_EQ(ProgressionFill(30, 25), 1);
  EXPECT_FLOAT_EQ(ProgressionFill(3, 0), 0);
  // Halves go to the even neighbour.
  EXPECT_EQ(DownloadPercent(0.425f), 42);
  // Rounding halves up would turn 42.5 into 43, so only the pair of 42 and 44 tells the two rules
  // apart.
  EXPECT_EQ(DownloadPercent(0.435f), 44);
  EXPECT_EQ(DownloadPercent(1), 100);
}

// A finished city starts the next with an empty list: its first building was bought long ago.
TEST(CityButton, TheFirstBuildingIsTheSecondSetsOrAnyFinishedCity) {
  // An index of 0 in the second place answers true even while the first place holds -1, but an
  // index in the first place alone does not. One completed level answers true whatever the list
  // holds, even when it is empty.
  const struct {
    BuildingInfo city;
    bool bought;
  } cases[] = {
      {{}, false},
      {{.stickerLevelIndexList = {0}}, false},
      {{.stickerLevelIndexList = {0, -1}}, false},
      {{.stickerLevelIndexList = {-1, 0}}, true},
      {{.completedLevel = 1, .stickerLevelIndexList = {-1}}, true},
      {{.completedLevel = 1}, true},
  };
  for (const auto& [city, bought] : cases) {
    // The cases have no names, so a failure prints the completed level and the list size. The
    // third and fourth case both print "0 2".
    EXPECT_EQ(ButtonCityNotification::HasBuyFirstFtueStickerBuilding(city), bought)
        << city.completedLevel << " " << city.stickerLevelIndexList.size();
  }
}

/// A part of a popup or page.
Node& In(std::string_view whole, std::string_view name) {
  // The search goes to the popup or page first and then inside it, so a part is not confused with
  // one of the same name elsewhere in the scene.
  return ui::PartOf(ui::PartOf(World::Get().ActiveScene(), whole), name);
}

class CityScreens : public BookCardsTest {
 protected:
  void SetUp() override {
    // The setting has to be in place before the menu opens. CityOff boots with 1 instead and gets
    // a page that starts nothing.
    BootWith(R"("metaIntroMode": 0)");
    UserData::AddMoney(1000);
    OpenMenu();
  }
  static BuildingShopPopupUIController& Shop() {
    return *BuildingShopPopupUIController::Instance();
  }
  static BuildingRewardPopupUIController& Gift() {
    return *BuildingRewardPopupUIController::Instance();
  }
};

TEST_F(CityScreens, TheMoneyShopOpensOnceAndSaysItClosedBeforeItsWindowHasShrunk) {
  int opened = 0, closed = 0, completed = 0;
  Shop().OnShopOpened.Connect(&Shop(), [&opened] { ++opened; });
  Shop().OnShopClosed.Connect(&Shop(), [&closed] { ++closed; });
  // Hiding a shop that is not open must drop the callback, not keep it for later. A kept one would
  // make the count below 2 instead of 1.
  Shop().Hide(Callback<>::Unowned([&completed] { ++completed; }));
  EXPECT_EQ(completed, 0);

  Shop().Show();
  // The second call finds the shop already open and must not raise the opened event again.
  Shop().Show();
  RunSeconds(1);
  EXPECT_EQ(opened, 1);
  Button& info = In("buildingPanelCurrency", "tutorialInfoButton").Get<Button>();
  EXPECT_FALSE(info.Interactable()) << "lifted above the shop, it would open beneath it";
  Shop().Hide(Callback<>::Unowned([&completed] { ++completed; }));
  // After 0.2 s the event and the callback have run while the window is still active. After 0.4 s
  // the window is off and the info button works again. A listener can't take the closed event to
  // mean that the window has gone.
  RunSeconds(0.2);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(In("BuildingShopPopup", "window").IsActive());
  RunSeconds(0.2);
  EXPECT_FALSE(In("BuildingShopPopup", "window").IsActive());
  EXPECT_TRUE(info.Interactable());
}

TEST_F(CityScreens, TheGiftOpensOnlyOnceReadyAndPaysOnlyItsFirstPack) {
  int claims = 0, hidden = 0;
  // Far more than the pack is expected to pay, so a balance that stays below the old one plus this
  // amount shows that the listed money was left out.
  constexpr int64_t Listed = 7'777'777;
  const RewardList rewards = {RewardSO::Multiply(*RewardLibrary::Money(), Listed),
                              std::make_shared<RewardGachaPackSO>(GachaPackSO::Rare)};
  const BigInteger money = UserData::Money();
  Gift().Show(rewards, "New York", Callback<bool>::Unowned([&hidden](bool) { ++hidden; }),
              Callback<>::Unowned([&claims] { ++claims; }));
  // The gift can't be claimed while it is still opening: it is not ready after 0.1 s and must be
  // by 0.6 s.
  RunSeconds(0.1);
  EXPECT_FALSE(Gift().IsReadyToClaim());
  RunSeconds(0.5);
  ASSERT_TRUE(Gift().IsReadyToClaim());
  Tap(In("BuildingRewardPopup", "buttonTapToClaim"), 0.1);
  // Readiness ends with the claim, so a further tap finds nothing to claim and the callback count
  // stays at 1.
  EXPECT_FALSE(Gift().IsReadyToClaim());
  RunSeconds(2);
  EXPECT_EQ(claims, 1);
  EXPECT_TRUE(GachaRewardPopupUIController::Instance()->IsShowing());
  // The money of the same list is not paid, only what the pack holds.
  EXPECT_LT(UserData::Money(), money + Listed);
  EXPECT_FALSE(RewardPopupController::Instance()->IsShowing());
  EXPECT_TRUE(Gift().IsShowing());
}

TEST_F(CityScreens, AGiftWithoutPacksPaysEverythingThroughTheRewardPopup) {
  int claims = 0;
  const BigInteger money = UserData::Money();
  // With no pack in the list the claim goes to the common reward popup. The 500 is already in the
  // balance while that popup is still up.
  Gift().Show({RewardSO::Multiply(*RewardLibrary::Money(), 500)}, "Paris", {},
              Callback<>::Unowned([&claims] { ++claims; }));
  RunSeconds(0.6);
  Tap(In("BuildingRewardPopup", "buttonTapToClaim"), 2.5);
  EXPECT_TRUE(RewardPopupController::Instance()->IsShowing());
  EXPECT_EQ(UserData::Money(), money + 500);
  EXPECT_EQ(claims, 1);
}

TEST_F(CityScreens, BadgesSparkAsTheyLandAndLeaveNothingOnTheCity) {
  MainMenuUIController::Instance()->SelectBuildingPage();
  // The level becomes ready over several frames. The limit of 300 keeps a city that never gets
  // there from hanging the test, and the assertion below then reports it.
  for (int i = 0; i < 300 && !BuildingController::Instance()->IsLevelReady(); ++i) RunFrames();
  RunSeconds(1);
  BuildingController& city = *BuildingController::Instance();
  ASSERT_TRUE(city.IsLevelReady());
  UserData::AddMoney(100'000);
  const BuildingUIController& screen = *BuildingUIController::Instance();
  const ParticleSystem& spark =
      In("buildingPanelCurrency", "badgeSparkParticle").Get<ParticleSystem>();
  EXPECT_FALSE(spark.IsPlaying());

  // The badge is still on its way after 0.8 s and has landed by 1.1 s, so the spark marks the
  // landing and not the upgrade.
  city.GetStickerBuilding(0)->Upgrade();
  RunSeconds(0.8);
  EXPECT_FALSE(spark.IsPlaying());
  RunSeconds(0.3);
  EXPECT_TRUE(spark.IsPlaying());
  // Two at once, after the first has landed.
  city.GetStickerBuilding(0)->Upgrade();
  // Both badges fly together, and each must be counted: one from before and these two make 3.
  city.GetStickerBuilding(1)->Upgrade();
  RunSeconds(1.5);
  EXPECT_EQ(screen.ShownBadgeAmount(), 3);
  // A badge left at any other scale after landing would stay visible over the city.
  for (const auto& badge : In("pageBuilding", "rectBuildingUI").Children()) {
    EXPECT_EQ(badge->Scale(), Vec2(0)) << badge->Name();
  }
}

TEST_F(CityScreens, StartingMoneyKeepsInputBlockedUntilItsCoinsHaveLanded) {
  StartingMoneyUIController& popup = *StartingMoneyUIController::Instance();
  popup.SetStartingMoneyAmount(1000);
  EXPECT_EQ(TextOf(Popup("StartingMoneyPopup"), "textMoney"), "+1K");
  // The later call replaces the amount, so 999 is what gets paid below. It also lies just under
  // the point where the text shortens to K.
  popup.SetStartingMoneyAmount(999);
  EXPECT_EQ(TextOf(Popup("StartingMoneyPopup"), "textMoney"), "+999");
  popup.Show();
  RunSeconds(1);
  const BigInteger money = UserData::Money();
  Tap(In("StartingMoneyPopup", "buttonOpenCityNow"), 0.4);
  // Money and the given flag arrive while input is still blocked. Input returns only later, by
  // which time the tutorial popup is up.
  EXPECT_TRUE(TibController::Instance()->IsInputDisabled());
  RunSeconds(0.1);
  EXPECT_EQ(UserData::Money(), money + 999);
  EXPECT_TRUE(BuildingController::HasGivenStartingMoney());
  RunSeconds(4);
  EXPECT_FALSE(TibController::Instance()->IsInputDisabled());
  EXPECT_TRUE(BuildingController::HasSeenTutorialBuilding());
  EXPECT_TRUE(BuildingTutorialPopupInfoUIController::Instance()->IsShowing());
}

TEST_F(CityScreens, TheInfoPopupsButtonWaitsForItsSteps) {
  BuildingTutorialPopupInfoUIController::Instance()->Show();
  RunSeconds(0.3);
  // The popup has two layouts with different node and button names, and this flag tells which one
  // to look in.
  const bool isLinear = MenuSnapshots::IsLinearFTUEEnabledOnStart();
  Node& button = In(isLinear ? "BuildingTutorialPopupInfoLinearFtue" : "BuildingTutorialPopupInfo",
                    isLinear ? "buttonContinueLinearFtue" : "buttonContinue");
  EXPECT_FALSE(button.Get<Button>().IsInteractable());
  RunSeconds(2);
  EXPECT_TRUE(button.Get<Button>().IsInteractable());
  Tap(button, 1);
  EXPECT_FALSE(BuildingTutorialPopupInfoUIController::Instance()->IsShowing());
}

// Has no SetUp of its own that boots or opens the menu, because its test must choose the setting
// before either happens.
class CityOff : public BookCardsTest {};

TEST_F(CityOff, TheCityTabStartsNothing) {
  // Cards first, and nothing built yet: the city is off for this visit of the menu.
  BootWith(R"("metaIntroMode": 1)");
  OpenMenu(2);
  EXPECT_FALSE(In("pageBuilding", "rectDownload").IsActive());
  EXPECT_EQ(TextOf(In("pageBuilding", "BuildingUI"), "textDownloadPercent"), "0%");
}

}  // namespace
}  // namespace peel
