/*
 * Checks the advent checkpoints twice over: first the reader that turns JSON into checkpoints and
 * refuses faulty data, then the bar built from them. The bar part moves the progress up and down,
 * raises the claim buttons directly and counts the events that come out. The saved claim in the
 * user data and the look of a checkpoint are set separately, in that order.
 */
#include <gmock/gmock.h>

#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "engine/base/json_reader.h"
#include "engine/ui/controls/button.h"
#include "events/advent/advent_controller.h"
#include "events/advent/milestones/milestone_ui.h"
#include "support/events_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name passed here is what the faults must mention, so a bad entry can be traced to its
// source.
JsonReader Checkpoints(std::string_view text) { return JsonReader::Parse(text, "advent.json"); }

constexpr std::string_view Good = R"([
  {"id": "sock_1", "points": 6, "prize": "advent/sock_red", "rewards": [{"keys": 5}]},
  {"id": "sock_2", "points": 12, "prize": "advent/sock_green", "rewards": []},
  {"id": "sock_3", "points": 18, "prize": "advent/sock_blue", "rewards": [{"hint": 1}]},
  {"id": "gift_1", "points": 24, "rewards": [{"keys": 9}, {"compass": 1}]}])";

class AdventMilestones : public EventsTest {};

TEST_F(AdventMilestones, TheCheckpointsAreTheThreeSocksAndTheGiftBoxWithoutCardPacks) {
  const auto read = ReadAdventCheckpoints(Checkpoints(Good));
  ASSERT_EQ(read.size(), 4u);
  EXPECT_EQ(read[3].id, "gift_1");
  EXPECT_EQ(read[3].requiredPoint, 24);
  EXPECT_TRUE(read[1].rewards.empty());
  EXPECT_EQ(read[3].rewards.size(), 2u);
  EXPECT_EQ(AdventController::Instance()->Checkpoints().size(), 4u) << "the game's own data";

  // Replaces the first match only. The searched text must occur in the good data exactly, spaces
  // included: a failed search gives npos, and replace then throws out_of_range.
  const auto spoil = [](std::string_view from, std::string_view to) {
    std::string text(Good);
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Bad {
    std::string text;
    const char* fault;
  };
  // Each entry breaks one rule of the good data. Points of 6 after 6, for instance, do not rise,
  // and the last card pack sits inside a nested list, so the check has to look there too.
  for (const Bad& bad : {
           Bad{spoil(R"("sock_2")", R"("sock_9")"), "must be \"sock_2\""},
           Bad{spoil(R"("points": 12)", R"("points": 6)"), "points"},
           Bad{spoil(R"(, "prize": "advent/sock_blue")", ""), "a sock needs its picture"},
           Bad{spoil(R"({"hint": 1})", R"({"rarePack": 1})"), "must not hold a card pack"},
           Bad{spoil(R"({"hint": 1})", R"([{"keys": 1}, {"epicPack": 1}])"), "card pack"},
           Bad{"[]", "must be the checkpoints"},
       }) {
    try {
      ReadAdventCheckpoints(Checkpoints(bad.text));
      ADD_FAILURE() << bad.fault;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("advent.json")) << bad.fault;
      EXPECT_THAT(error.what(), HasSubstr(bad.fault));
    }
  }
}

TEST_F(AdventMilestones, TheBarClampsAndShowsEachPrizeReachedClaimedOrNot) {
  const auto checkpoints = ReadAdventCheckpoints(Checkpoints(Good));
  Node& bar = AdventMilestoneBar("milestoneUI", checkpoints, 24).Build(World::Get().ActiveScene());
  RunFrames();
  MilestoneUI& milestones = bar.Get<MilestoneUI>();
  milestones.SetTargetPoint(24);
  const std::vector<Ref<MilestoneCheckPointUI>>& points = milestones.MilestoneCheckPoints();
  ASSERT_EQ(points.size(), 4u);
  // Searches inactive nodes as well, because the button is hidden once its prize is claimed and is
  // still needed after that.
  const auto claimButton = [&](int index) -> Button& {
    return *points[static_cast<size_t>(index)]->GetNode().FindInChildren<Button>(
        Search::IncludeInactive);
  };

  int reached = 0, complete = 0;
  std::vector<std::string> claims;
  for (const Ref<MilestoneCheckPointUI>& point : points) {
    point->onReached.Connect(point.Get(), [&reached] { ++reached; });
    point->onComplete.Connect(point.Get(), [&complete] { ++complete; });
    point->onClaim.Connect(point.Get(), [&claims](Ref<MilestoneCheckPointUI> claimed) {
      claims.push_back(claimed->ID());
    });
  }
  // 30 is held at the target of 24, which reaches all four checkpoints in one step. Taking 50 away
  // then stops at 0 instead of going negative.
  milestones.SetProgress(30);
  EXPECT_EQ(milestones.CurrentPoint(), 24);
  EXPECT_EQ(reached, 4);
  milestones.AddProgress(-50);
  EXPECT_EQ(milestones.CurrentPoint(), 0);
  EXPECT_TRUE(claimButton(0).GetNode().IsActive()) << "a prize no longer reached keeps its look";

  // 7 points lie between the first checkpoint at 6 and the second at 12, so only sock_1 can be
  // claimed.
  milestones.SetProgress(7);
  claimButton(0).onClick.Raise();
  claimButton(0).onClick.Raise();
  EXPECT_THAT(claims, ElementsAre("sock_1")) << "a second press waits for the first claim";
  UserData::SetAdventMilestoneCheckPointClaimed("sock_1", true);
  points[0]->SetComplete(true);
  EXPECT_FALSE(claimButton(0).GetNode().IsActive());
  EXPECT_EQ(complete, 1);
  claimButton(0).onClick.Raise();
  EXPECT_THAT(claims, ElementsAre("sock_1")) << "a claimed prize is not claimed again";
  // Setting the progress again raises onComplete once more for the claimed checkpoint, so a
  // listener has to bear being called repeatedly.
  milestones.SetProgress(7);
  EXPECT_EQ(complete, 2);
}

}  // namespace
}  // namespace peel
