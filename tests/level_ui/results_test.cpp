/*
 * Covers the end of a level: the rules that choose the way on and the label, the file name of a
 * page's picture, and two result screens in a booted game. The screen tests set a reward first,
 * then show the screen and let it settle before they tap. Payments are read from UserData, apart
 * from the amounts that the screens display.
 */
#include "economy/reward_library.h"
#include "engine/ui/controls/button.h"
#include "level_ui/capture/page_picture.h"
#include "level_ui/results/result_gacha_ui.h"
#include "level_ui/results/result_rules.h"
#include "level_ui/results/result_ui_controller.h"
#include "support/screen_test.h"

namespace peel {
namespace {

using namespace ResultRules;

TEST(ResultRules, ChooseOneWayOnAndWhatToPromise) {
  // The first two rows differ only in the third field of the standing, which alone turns Next into
  // Menu.
  const struct {
    Standing standing;
    Navigation navigation;
    ComingSoon label;
  } cases[]{
      {{LevelMode::Normal, true, false, true}, Navigation::Next, ComingSoon::None},
      {{LevelMode::Normal, true, true, true}, Navigation::Menu, ComingSoon::None},
      {{LevelMode::Normal, true}, Navigation::Menu, ComingSoon::None},
      {{LevelMode::Normal, false, false, true},
       Navigation::HardMode,
       ComingSoon::WithHardModeSuggestion},
      {{LevelMode::Hard, false}, Navigation::Menu, ComingSoon::Plain},
      {{LevelMode::Collection, false}, Navigation::Menu, ComingSoon::WithHardModeSuggestion},
      {{LevelMode::Vip, false}, Navigation::Menu, ComingSoon::None},
  };
  for (const auto& each : cases) {
    // The trace shows the row's index. It works because the loop binds each row by reference; a
    // copy would not lie within the array.
    SCOPED_TRACE(&each - cases);
    EXPECT_EQ(ChooseNavigation(each.standing), each.navigation);
    EXPECT_EQ(ChooseComingSoon(each.standing), each.label);
  }
}

TEST(PagePicture, IsNamedByTitleAndTime) {
  const DateTime time = DateTime::FromDate(2024, 3, 5, 14, 7, 9);
  // Level 0 leaves out the prefix, while 7 gives "level_7_". Single digits are padded: month 3 and
  // day 5 become 03-05.
  EXPECT_EQ(PagePicture::FileName("Sunny Meadow", 0, time), "Sunny Meadow_2024-03-05_14-07-09.png");
  EXPECT_EQ(PagePicture::FileName("Sunny Meadow", 7, time),
            "level_7_Sunny Meadow_2024-03-05_14-07-09.png");
}

class Results : public ScreenTest {
 protected:
  void SetUp() override {
    Boot();
    RunSeconds(3);
  }
  Ref<ResultGachaUI> ShowLinear(RewardPtr reward) {
    const auto screen = ResultGachaUI::Instance();
    screen->SetReward(std::move(reward));
    screen->Show({});
    RunSeconds(2);
    return screen;
  }
};

TEST_F(Results, MoneyShowsItsWholeAmountAndItsBonusIsPaidOnce) {
  // Five billion does not fit into 32 bits, so narrowing it on the way to the text would change
  // the digits.
  const auto screen = ShowLinear(std::make_shared<RewardMoneySO>(int64_t{5'000'000'000}));
  EXPECT_EQ(TextOf(screen, "textAmount"), "x5000000000");
  EXPECT_EQ(TextOf(screen, "textBonusRV"), "+350 EXTRA");

  TapOn(screen, "buttonBonus");
  RunSeconds(5);
  // The balance is 350, without the five billion: this screen displays the reward but pays out
  // just the bonus.
  EXPECT_EQ(UserData::Money(), 350);
  EXPECT_FALSE(Shows(screen, "buttonBonus"));
}

TEST_F(Results, ARewardWithoutABonusOffersNoVideoAndNextLeadsToTheMenu) {
  const auto screen = ShowLinear(RewardLibrary::Hint());
  EXPECT_FALSE(Shows(screen, "buttonBonus"));
  TapOn(screen, "buttonNext");
  EXPECT_EQ(RunUntilUncovered(), "Menu");
}

TEST_F(Results, TheClassicScreenPaysItsRewardAgainAndLeavesOnce) {
  const auto screen = ResultUIController::Instance();
  int nexts = 0;
  screen->onButtonNextClicked.Connect(screen.Get(), [&nexts] { ++nexts; });
  const int64_t keys = UserData::Keys();
  screen->SetReward(RewardSO::Multiply(*RewardLibrary::Keys(), 5));
  screen->SetIsNewLevelAvailable(true);
  screen->Show({});
  RunSeconds(3);

  TapOn(screen, "buttonBonusReward");
  RunSeconds(5);
  // The video pays the 5 keys once more, and that is all the balance gains here, while the text
  // gives the total of both, 10.
  EXPECT_EQ(UserData::Keys(), keys + 5);
  EXPECT_EQ(TextOf(screen, "textAmount"), "x10");

  auto& next = ui::PartOf(screen->GetNode(), "buttonNext").Get<Button>();
  // Raised directly instead of tapped, so the second click arrives even if the first has locked
  // the button against touch.
  next.onClick.Raise();
  next.onClick.Raise();
  EXPECT_EQ(nexts, 1);
}

using ClassicResults = ScreenTest;

// Built on ScreenTest because the SetUp of Results would already have booted without this
// configuration.
TEST_F(ClassicResults, OnlyAFirstWinBringsPhotos) {
  Boot(R"({"liveOps": {"gameConfiguration": {"linearFtue": 0}}})");
  LearnThePowerups();
  Open(LevelMode::Normal, 3);
  Level::Complete(LevelMode::Normal, 3, 1, 0);
  EXPECT_TRUE(ResultUIController::Instance()->HasCollectibleStickers());
  LearnThePowerups();
  Open(LevelMode::Normal, 3);
  EXPECT_FALSE(ResultUIController::Instance()->HasCollectibleStickers());
}

}  // namespace
}  // namespace peel
