/*
 * Boots the game, grants no-ads time through AppController and reads back what two widgets then
 * show: the panel in a level and the timer button in the menu. Widgets are looked up by path in
 * whichever scene is active at that moment. The server clock is shifted to skip most of an hour,
 * and a few seconds are then run so that the widgets catch up.
 */
#include "core/kit/kit.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/inspection.h"
#include "shell/app_controller.h"
#include "store/no_ads/no_ads_timer_ui.h"
#include "store/no_ads/panel_no_ads_ui.h"
#include "store/shop/shop_ui_controller.h"
#include "support/game_test.h"
#include "support/widget_path.h"

namespace peel {
namespace {

class NoAdsWidgets : public GameTest {
 protected:
  static Node& Part(std::string_view name) { return WidgetAt(World::Get().ActiveScene(), name); }
  static std::string TextOf(std::string_view name) { return Part(name).Get<Text>().PlainText(); }

  // The old scene is unloaded and frames run before Menu is loaded, so later lookups, which use
  // the active scene, find the menu's widgets and not the level's.
  void OpenMenu() {
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    world.LoadScene("Menu");
    RunSeconds(1);
  }
};

TEST_F(NoAdsWidgets, ThePanelCountsPaidTimeDownToOffAndStartsAgainOnAPurchase) {
  Boot();
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "OFF");
  AppController::Instance()->ClaimHourlyRemoveAds(1);
  RunSeconds(1.5);
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "59m");
  // Of the hour's 3600 seconds, 1.5 have run and 3590 are skipped, leaving about 8.5; three more
  // seconds bring the label to 6s.
  services->GetServerClock().Shift(TimeSpan::FromSeconds(3590));
  RunSeconds(3);
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "6s");
  RunSeconds(8);
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "OFF");

  AppController::Instance()->ClaimHourlyRemoveAds(48);
  RunSeconds(1.5);
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "1d");
  AppController::Instance()->ClaimRemoveAdsReward();
  // No frame runs after the claim, so the label must change within the call itself.
  EXPECT_EQ(TextOf("panelNoAdsUI/textRemainingTime"), "∞");
  EXPECT_FALSE(IsShown(Part("panelNoAdsUI/iconPlus")));
}

TEST_F(NoAdsWidgets, TappingThePanelInALevelOpensTheShopOverIt) {
  Boot();
  Input::Get().QueuePress(TapPointOf(Part("panelNoAdsUI")).value());
  Input::Get().QueueRelease();
  RunSeconds(1.5);
  EXPECT_TRUE(ShopUIController::Instance()->IsShowing());
}

TEST_F(NoAdsWidgets, ThePanelHidesDuringTheFreeHoursOfANewGame) {
  Boot(R"({"liveOps": {"gameConfiguration": {"startNoAds": 1}}})");
  EXPECT_FALSE(Part("panelNoAdsUI").IsActive());
}

TEST_F(NoAdsWidgets, TheMenuButtonShowsPaidTimeAndGoesForGoodWithNoAdsOwned) {
  Boot();
  OpenMenu();
  EXPECT_TRUE(IsShown(Part("noAdsTimerUI/plainLook")));
  EXPECT_FALSE(Part("noAdsTimerUI/timerLook").IsActive());

  AppController::Instance()->ClaimHourlyRemoveAds(1);
  RunSeconds(1.5);
  EXPECT_TRUE(IsShown(Part("noAdsTimerUI/timerLook")));
  EXPECT_EQ(TextOf("noAdsTimerUI/textRemainingTime"), "59m");
  // Counted down to nothing, the plain look comes back; a wrapped count would read in days.
  services->GetServerClock().Shift(TimeSpan::FromSeconds(3590));
  // Switching the button off for some frames and on again checks that its countdown resumes with
  // about 8.5 seconds left; the 12 seconds below carry it past zero.
  Part("noAdsTimerUI").SetActive(false);
  RunFrames();
  Part("noAdsTimerUI").SetActive(true);
  RunSeconds(12);
  EXPECT_TRUE(IsShown(Part("noAdsTimerUI/plainLook")));
  EXPECT_EQ(TextOf("noAdsTimerUI/textRemainingTime"), "0s");

  AppController::Instance()->ClaimRemoveAdsReward();
  RunSeconds(1);
  EXPECT_FALSE(IsShown(Part("noAdsTimerUI/plainLook")));
  EXPECT_FALSE(IsShown(Part("noAdsTimerUI/timerLook")));
  EXPECT_FALSE(Part("noAdsTimerUI").Get<Button>().IsInteractable());
}

}  // namespace
}  // namespace peel
