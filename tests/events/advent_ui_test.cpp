/*
 * Checks the rule that turns advent facts into a badge, then the popup that presents a prize. The
 * popup tests run the clock past the length of a presentation and count the callbacks, which come
 * when it has finished.
 */
#include "events/advent/advent_floating_ui.h"
#include "events/advent/advent_reward_pop_up_ui.h"
#include "support/popup_test.h"

namespace peel {
namespace {

using Prize = AdventRewardPopUpUI::Prize;

TEST(AdventBadge, CountsWaitingOrnamentsInTheMenuAndOnlyCallsInTheTree) {
  struct Case {
    const char* what;
    AdventBadgeFacts facts;
    AdventBadge badge;
  };
  // Facts left out keep their defaults. The number is claimed minus placed, 5 - 3 = 2, and is
  // shown in the menu only: in the tree it stays 0. Without a saved tree, a milestone alone raises
  // no badge, while a gift does.
  const Case cases[] = {
      {"5 claimed, 3 hung", {.hasSavedTree = true, .claimed = 5, .placed = 3}, {true, 2, false}},
      {"all hung, today's taken",
       {.hasSavedTree = true, .claimed = 5, .placed = 5},
       {false, 0, false}},
      {"all hung, a prize reached",
       {.hasSavedTree = true, .claimed = 5, .placed = 5, .isMilestoneClaimable = true},
       {true, 0, true}},
      {"no tree yet, a gift waits", {.isGiftClaimable = true}, {true, 0, true}},
      {"no tree yet, nothing waits", {.isMilestoneClaimable = true}, {false, 0, false}},
      {"in the tree, ornaments wait",
       {.isInTree = true, .hasSavedTree = true, .claimed = 5, .placed = 3},
       {false, 0, true}},
      {"in the tree, a gift waits",
       {.isInTree = true, .hasSavedTree = true, .isGiftClaimable = true, .claimed = 5},
       {true, 0, true}},
  };
  for (const Case& each : cases) EXPECT_EQ(AdventBadgeRule(each.facts), each.badge) << each.what;
}

class AdventRewardPopUp : public PopupTest {
 protected:
  AdventRewardPopUp() {
    Boot();
    popup = &AdventRewardPopUpUI::AddTo(World::Get().ActiveScene());
    RunFrames();
  }

  void Show(Prize prize, RewardList rewards) {
    popup->Show(nullptr, prize, std::move(rewards), Callback<>::Unowned([this] { ++claims; }));
  }

  AdventRewardPopUpUI* popup = nullptr;
  int claims = 0;
};

TEST_F(AdventRewardPopUp, PresentsAPrizeWithoutPayingItAndCallsBackOnceWhenItHasRun) {
  const int64_t keys = UserData::Keys();
  // The popup gets one reward, a bundle of two, so two cells prove that it was unpacked.
  const RewardList two{std::make_shared<RewardKeySO>(3), std::make_shared<RewardKeySO>(4)};
  Show(Prize::GiftBox, {std::make_shared<RewardBundleSO>(two)});
  EXPECT_TRUE(popup->IsShowing());
  EXPECT_EQ(popup->PrizeCellCount(), 2u) << "a bundle shows each of its rewards";
  RunSeconds(3.3);
  EXPECT_EQ(claims, 0) << "the gift box takes 3.4 s";
  // Brings the total to 3.5 s, just past the end at 3.4 s, so both sides of the moment are
  // checked.
  RunSeconds(0.2);
  EXPECT_EQ(claims, 1);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_EQ(UserData::Keys(), keys) << "the calendar pays before it opens the popup";
  RunSeconds(5);
  EXPECT_EQ(claims, 1);
}

TEST_F(AdventRewardPopUp, AnOrnamentAfterAMilestoneShowsNothingOfTheMilestone) {
  Show(Prize::Sock, {std::make_shared<RewardKeySO>(3)});
  RunSeconds(3.1);
  // The same popup is shown again with no rewards, so cells and rewards left from the sock would
  // appear beside the ornament unless Show clears them.
  Show(Prize::Sticker, {});
  EXPECT_EQ(popup->PrizeCellCount(), 0u);
  EXPECT_TRUE(popup->Rewards().empty());
  RunSeconds(3.1);
  EXPECT_EQ(claims, 2);
}

}  // namespace
}  // namespace peel
