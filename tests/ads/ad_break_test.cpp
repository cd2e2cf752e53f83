#include "ads/ad_break/ad_break_controller.h"
#include "ads/ad_break/ad_break_ui.h"
#include "ads/ad_manager.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "support/level_test.h"

namespace peel {
namespace {

/// Breaks every 20 s of play, after two stickers each, with ads from the first second.
constexpr const char* Pacing = R"({"hub": {"interstitialStartTimer": 0, "interstitialTimer": 20,
                                            "interstitialStartLevel": 0}})";

class AdBreak : public LevelTest {
 protected:
  void SetUp() override {
    Boot(Pacing);
    LearnThePowerups();
    RemoteVars::ForceSet("interstitialMinStickers", "2");
    RemoteVars::ForceSet("interOpenTimerInters", "0");
    // Past the run's first no-ads offer, so that a break comes on its own.
    SecurePrefs::SetInt("offer_removeads_counter", 3);
    AdBreakController::ResetAdBreak();
  }

  static AdBreakController& Break() { return *AdBreakController::Instance(); }
  static bool IsOverlayShown() { return Break().Overlay()->IsShown(); }
};

TEST_F(AdBreak, NamesTheCountInItsColourAndOneStickerAlone) {
  const AdBreakTexts texts = AdBreakTexts::Load();
  EXPECT_EQ(texts.MotivationText(1),
            "Only <color=#ffd929>1</color> sticker left to\ncomplete the level!");
  EXPECT_EQ(texts.MotivationText(12),
            "Only <color=#ffd929>12</color> stickers left to\ncomplete the level!");
}

TEST(AdBreakTarget, SaturatesInsteadOfOverflowing) {
  EXPECT_EQ(AdBreakController::AdvanceTarget(1, 1000), 1001);
  EXPECT_EQ(AdBreakController::AdvanceTarget(std::numeric_limits<int>::max() - 5, 1000),
            std::numeric_limits<int>::max());
}

TEST_F(AdBreak, ComesOnlyAfterItsTimeAndItsStickersAndEndsWithTheAd) {
  Open(LevelMode::Normal, 3);
  const std::vector<int> tray = TrayStickers();
  ASSERT_GE(tray.size(), 2u);
  Place(tray[0]);
  RunSeconds(25);
  EXPECT_FALSE(Break().IsShowing()) << "one sticker is too few";

  Place(tray[1]);
  RunFrames(2);
  ASSERT_TRUE(Break().IsShowing());
  EXPECT_TRUE(IsOverlayShown());
  EXPECT_TRUE(AdManager::IsWatchingAd());
  const int before = UserData::InterstitialCount();

  RunSeconds(8);
  EXPECT_FALSE(Break().IsShowing());
  EXPECT_FALSE(IsOverlayShown());
  EXPECT_EQ(UserData::InterstitialCount(), before + 1);
  EXPECT_GT(AdBreakController::ShowAdBreakTimer(), 10);
}

TEST_F(AdBreak, AnAdThatNeverShowsIsGivenUpOnEvenInAFinishedLevel) {
  services->SetMode("ads", "displayfail");
  SaveAllBut(LevelMode::Normal, 3, {0});
  Open(LevelMode::Normal, 3);
  Place(0);
  ASSERT_TRUE(Game().IsFinished());
  Break().ShowAdBreakUI(true, "", false);
  ASSERT_TRUE(Break().IsShowing());

  RunSeconds(2);
  EXPECT_TRUE(Break().IsShowing());
  RunSeconds(1.5f);
  EXPECT_FALSE(Break().IsShowing());
  EXPECT_FALSE(IsOverlayShown());
}

}  // namespace
}  // namespace peel
