/*
 * Exercises the reward popup from opening to close: what it pays and when it saves, what its cells
 * show, and who hears that it closed. The fixture boots the game, opens the popup through Show and
 * collects the outcome of each close in a list, so tests can check both the number of callbacks
 * and the multiplied flag. Several cases open it again while it is still showing or closing,
 * because one popup with reused cells serves all requests.
 */
#include <fmt/core.h>

#include "economy/popup/popup_prize_ui.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/popup/reward_popup_multiply_claim.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/layout/grid_layout.h"
#include "platform/live_ops_records.h"
#include "puzzle/game_controller.h"
#include "shell/tib_controller.h"
#include "support/popup_test.h"

namespace peel {
namespace {

using std::make_shared;
using Texts = std::vector<std::string>;

class RewardPopup : public PopupTest {
 protected:
  RewardPopup() { Boot(); }

  static RewardPopupController& Popup() { return *RewardPopupController::Instance(); }
  static RewardPtr Keys(int amount) { return make_shared<RewardKeySO>(amount); }

  // Runs 0.4 seconds after opening so that the cells are in place before a test reads or taps
  // them.
  void Show(const RewardPopupOptions& options, IRewardPopupMultiplyClaim* claim = nullptr) {
    Popup().Show(options, claim);
    RunSeconds(0.4);
  }
  // Each close adds one entry, true if the reward was multiplied, so the list shows a lost
  // callback as well as a doubled one.
  Callback<bool> NoteHides() {
    return Callback<bool>::Unowned([this](bool multiplied) { hides.push_back(multiplied); });
  }

  std::vector<bool> hides;
};

TEST_F(RewardPopup, GrantsAndSavesAsItOpensAndCollectingOnlyCloses) {
  const int64_t keys = UserData::Keys();
  std::vector<int64_t> savedKeys;
  TibController::Instance()->onBeforeSaveProgress.Connect(
      &Popup(), [&] { savedKeys.push_back(UserData::Keys()); });
  RewardPopupOptions options({Keys(7)});
  options.OnHideComplete = NoteHides();
  Show(options);
  // A single entry that already holds the 7 keys: the grant comes before the save, and both before
  // any tap.
  EXPECT_EQ(savedKeys, std::vector{keys + 7});

  TapWidget("okButton");
  // A second close on top of the tap must change nothing, neither the callbacks nor the balance.
  Popup().Hide();
  RunSeconds(0.5);
  EXPECT_EQ(hides, std::vector{false});
  EXPECT_EQ(UserData::Keys(), keys + 7);
  EXPECT_TRUE(TextsIn("RewardPopup").empty());
}

TEST_F(RewardPopup, CellsShowWhatIsPaid) {
  const int64_t keys = UserData::Keys();
  // The bundle opens into its parts and the reward of 0 keys gets no cell. 12 hours read 12HR,
  // while 30 hours are cut to whole days and read 1D.
  const RewardList five{Keys(3), make_shared<RewardHourlyNoAdsSO>(12),
                        make_shared<RewardHourlyNoAdsSO>(30),
                        make_shared<RewardMoneySO>(int64_t{7'500'000'000}), Keys(0)};
  RewardPopupOptions options({make_shared<RewardBundleSO>(five), Keys(4), Keys(5)});
  // Without the automatic claim the popup only displays, which the unchanged balance confirms at
  // the end.
  options.isAutoClaim = false;
  Show(options);
  EXPECT_EQ(TextsIn("rewardListParent"), (Texts{"x3", "12HR", "1D", "x7.5B", "x4", "x5"}));
  EXPECT_EQ(Widget("rewardListParent").FindInChildren<GridLayout>()->ConstraintCount(), 2);

  // Hiding the amounts spares money, whose text is the only one left.
  options.isForceHideAmount = true;
  Show(options);
  EXPECT_EQ(TextsIn("rewardListParent"), Texts{"x7.5B"});
  EXPECT_EQ(UserData::Keys(), keys);

  // An item with an unknown number still gets a cell with its quantity, instead of being dropped
  // or failing.
  const int unknownItem = 987654;
  Popup().ShowWithoutMultiplier({{unknownItem, 2}, {2146, 48}});
  RunSeconds(0.4);
  EXPECT_EQ(TextsIn("rewardListParent"), (Texts{"x2", "2D"}));
}

/// How each cell that shows stands on the screen, to a pixel: its rectangle, its picture's, and
/// those of the texts it shows, with each text and the size it is set in.
std::vector<std::string> CellLooks() {
  const auto at = [](const Node& node) {
    // Rounding to whole pixels keeps tiny float differences from making two equal layouts look
    // different.
    const Rect rect = ScreenRectOf(node);
    return fmt::format("[{:.0f} {:.0f} {:.0f} {:.0f}]", rect.min.x, rect.min.y, rect.max.x,
                       rect.max.y);
  };
  std::vector<std::string> looks;
  const Node& grid = ui::PartOf(World::Get().ActiveScene(), "rewardListParent");
  for (const Ref<PopupPrizeUI>& cell : grid.FindAllInChildren<PopupPrizeUI>()) {
    // Cells kept from an earlier, larger show may still exist but hidden; they are no part of the
    // look.
    if (!IsShown(cell->GetNode())) continue;
    std::string look = "cell " + at(cell->GetNode());
    if (const Image& picture = *cell->PrizeImage(); IsShown(picture.GetNode())) {
      look += fmt::format(" {} {}", picture.GetSprite() ? picture.GetSprite()->Name() : "-",
                          at(picture.GetNode()));
    }
    for (const Ref<Text>& text : cell->GetNode().FindAllInChildren<Text>()) {
      if (!IsShown(text->GetNode())) continue;
      look += fmt::format(" \"{}\" {:.0f} {}", text->PlainText(), text->Typeset().fontSize,
                          at(text->GetNode()));
    }
    looks.push_back(std::move(look));
  }
  return looks;
}

// The popup keeps its cells from one show to the next. Whatever showed before, a show looks as in
// a popup that never opened: its own cells alone, each sized and placed afresh.
TEST_F(RewardPopup, AShowLooksAsInAFreshPopupWhateverShowedBefore) {
  RewardPopupOptions two({Keys(3), make_shared<RewardMoneySO>(int64_t{250})});
  two.isAutoClaim = false;
  Show(two);
  // The reference look, taken from the first show after the boot, before any cell has been reused.
  const std::vector<std::string> fresh = CellLooks();
  ASSERT_EQ(fresh.size(), 2u);
  EXPECT_EQ(TextsIn("rewardListParent"), (Texts{"x3", "x250"}));
  TapWidget("okButton", 0.5);

  // Money in both first cells, whose amounts grow and move; a larger scale; hours; more cells
  // in two columns, and in three rows.
  RewardPopupOptions six({make_shared<RewardMoneySO>(int64_t{100}),
                          make_shared<RewardMoneySO>(int64_t{5}),
                          make_shared<RewardHourlyNoAdsSO>(48), Keys(2), Keys(5), Keys(7)});
  six.isAutoClaim = false;
  six.rewardScale = Vec2(1.3f);
  RewardPopupOptions seven({Keys(1), Keys(2), Keys(3), Keys(4), Keys(5), Keys(6), Keys(7)});
  seven.isAutoClaim = false;
  const int unknownItem = 987654;
  const struct {
    const char* before;
    std::function<void()> show;
    // False leaves the earlier show open, so the next one takes it over in the middle of its
    // animation.
    bool isClosedFirst;
  } cases[] = {
      {"six with money first, scaled up", [&] { Show(six); }, true},
      {"seven, taken over as they pop in", [&] { Popup().Show(seven); }, false},
      {"live-ops items",
       [&] {
         Popup().ShowWithoutMultiplier({{2146, 48}, {unknownItem, 2}, {unknownItem, 3}});
       },
       true},
      {"the same", [&] { Show(two); }, true},
  };
  for (const auto& each : cases) {
    each.show();
    // 0.05 seconds stops while the cells are still popping in, whereas 0.4 lets them settle before
    // the tap.
    RunSeconds(each.isClosedFirst ? 0.4 : 0.05);
    if (each.isClosedFirst) TapWidget("okButton", 0.5);
    Show(two);
    EXPECT_EQ(CellLooks(), fresh) << "after " << each.before;
    TapWidget("okButton", 0.5);
  }
}

TEST_F(RewardPopup, OpeningItAgainAsItClosesLosesNoCallback) {
  RewardPopupOptions second({Keys(2)});
  second.OnHideComplete = NoteHides();
  RewardPopupOptions first({Keys(1)});
  // Opens the second request from inside the first one's close callback, so the popup must be
  // ready to show again by then.
  first.OnHideComplete = {&Popup(), [&](bool) { Popup().Show(second); }};
  Show(first);
  TapWidget("okButton", 1);
  EXPECT_EQ(TextsIn("rewardListParent"), Texts{"x2"});

  TapWidget("okButton");
  // Shown again right after the tap: the first close must still be counted once, and the new show
  // must get a close of its own.
  Show(second);
  EXPECT_EQ(hides.size(), 1u);
  TapWidget("okButton", 0.5);
  EXPECT_EQ(hides.size(), 2u);
}

// A request that comes while another shows takes the popup over; the one it replaced still hears
// of the close, after which the popup is gone for both: a level that it paused plays again.
TEST_F(RewardPopup, ARequestTakenOverWhileItShowsStillHearsOfTheClose) {
  GameController& level = *GameController::Instance();
  // Its address is the key that pauses and unpauses the level, so it has to outlive both
  // callbacks.
  const int holder = 0;
  RewardPopupOptions first({Keys(1)});
  first.OnBeforeShow = Callback<>::Unowned([&] { level.PauseGame(&holder); });
  first.OnHideComplete = Callback<bool>::Unowned([&](bool multiplied) {
    level.UnpauseGame(&holder);
    hides.push_back(multiplied);
  });
  Show(first);
  ASSERT_TRUE(level.IsGamePaused());
  RewardPopupOptions second({Keys(2)});
  second.OnHideComplete = NoteHides();
  Show(second);
  EXPECT_EQ(TextsIn("rewardListParent"), Texts{"x2"});
  EXPECT_TRUE(hides.empty());
  EXPECT_TRUE(level.IsGamePaused());

  TapWidget("okButton", 0.5);
  // The one close is reported to both requests, and the first one's callback releases the pause.
  EXPECT_EQ(hides, (std::vector{false, false}));
  EXPECT_FALSE(level.IsGamePaused());
  Show(second);
  TapWidget("okButton", 0.5);
  EXPECT_EQ(hides.size(), 3u) << "each close is heard once";
}

TEST_F(RewardPopup, TheMultipleIsPaidAndReportedOnlyForAWatchedVideo) {
  const int64_t keys = UserData::Keys();
  RewardPopupOptions options({Keys(5)}, 3, "gift");
  options.OnHideComplete = NoteHides();
  // The adapter is what lets the popup offer the multiplied claim; the other cases pass none.
  IRewardPopupMultiplyClaim* adapter = ResultRewardPopupController::Instance().Get();
  Show(options, adapter);
  // The way out without a video is not open at once; further down it can be tapped after the video
  // was skipped.
  EXPECT_FALSE(CanTap("noThanksButton"));
  TapWidget("doubleClaimButton", 7);
  // 5 keys times 3 make 15, paid in total and not on top of a plain 5.
  EXPECT_EQ(UserData::Keys(), keys + 15);

  services->SetMode("ads", "skip");
  Show(options, adapter);
  TapWidget("doubleClaimButton", 7);
  TapWidget("noThanksButton", 0.5);
  // The skipped video leaves the plain 5 keys, so 15 becomes 20, and the close reports false.
  EXPECT_EQ(UserData::Keys(), keys + 20);
  EXPECT_EQ(hides, (std::vector{true, false}));
}

}  // namespace
}  // namespace peel
