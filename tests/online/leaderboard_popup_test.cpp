/*
 * Tests the leaderboard popup in the menu of a booted game: opening and closing, the board and
 * list each tab binds, the failure text and the pictures in the rows. Tests act through a queued
 * key, the popup's methods or its tab handlers, then run the game for a while, because boards load
 * over several frames. What arrived is read from the popup, from its LeaderboardView and from
 * single row views.
 */
#include <gmock/gmock.h>

#include "core/player/user_data.h"
#include "core/widgets/layout/recycling_list_view.h"
#include "engine/input/input.h"
#include "engine/routine/routines.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/leaderboards/popup/leaderboard_orvo_ui_controller.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/leaderboards/view/leaderboard_view.h"
#include "online/leaderboards/view/score_record_view.h"
#include "online/profile/avatar_so.h"
#include "online/server_manager.h"
#include "shell/loading/loading_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

using Mode = LeaderboardView::Mode;

// Turns the awaited result into a callback, which lets a test wait for it through AnswerOf. Both
// parameters are taken by value, so they live in the coroutine after the lambda that started it
// has returned.
Routine RecordBadges(int32_t badges, Callback<bool> done) {
  done(co_await TournamentsManager::RecordScore("GLOBAL", badges));
}

class LeaderboardPopupTest : public GameTest {
 protected:
  // Boots, moves from the game to the menu and waits until nothing covers it. The check is an
  // EXPECT because ASSERT macros cannot be used in a constructor.
  LeaderboardPopupTest() {
    Boot();
    LoadingController::Instance()->SceneTransition("Game", "Menu");
    EXPECT_EQ(RunUntilUncovered(), "Menu");
    RunSeconds(1);
  }

  static LeaderboardOrvoUIController& Popup() { return *LeaderboardOrvoUIController::Instance(); }
  static LeaderboardView& Board() { return Popup().LeaderboardUI(); }
  static std::string Self() { return std::string(ServerManager::Instance()->UserID().value()); }

  // The key is only queued here; running the game delivers it and leaves time for the popup to
  // open and its board to load.
  void PressEight() {
    Input::Get().QueueKey(Key::Digit8);
    RunSeconds(1);
  }
};

TEST_F(LeaderboardPopupTest, TheKeyOpensItOnceAndATextFieldBeingEditedKeepsTheKey) {
  Node& holder = Popup().GetNode();
  TextField& field = holder.AddChild("field").Add<TextField>(holder.AddChild("label").Add<Text>());
  // While the field is edited the key belongs to the text, so the popup must stay closed; after
  // EndEdit the same key opens it.
  field.BeginEdit();
  PressEight();
  EXPECT_FALSE(Popup().IsShowing());
  field.EndEdit();

  PressEight();
  ASSERT_TRUE(Popup().IsShowing());
  EXPECT_EQ(Popup().Mode(), LeaderboardMode::Global);
  EXPECT_EQ(Board().LeaderboardId(), ServerManager::Instance()->GlobalTournamentId());
  EXPECT_FALSE(Board().Records().empty());
  // Kept to compare after two more openings, one by call and one by key.
  const size_t rows = Board().Records().size();
  // A second opening starts nothing: the board is not loaded again.
  Popup().Show();
  PressEight();
  EXPECT_EQ(Board().Records().size(), rows);
  EXPECT_EQ(Popup().Mode(), LeaderboardMode::Global);

  Popup().Hide();
  RunSeconds(1);
  EXPECT_FALSE(Popup().IsShowing());
  EXPECT_EQ(Popup().Mode(), LeaderboardMode::None);
}

TEST_F(LeaderboardPopupTest, TheTabsChooseTheBoardAndTheList) {
  Popup().Show();
  RunSeconds(1);
  // Around me is what the list shows already, until Top has been chosen.
  Popup().OnClick_AroundMeTab();
  RunSeconds(1);
  EXPECT_EQ(Board().CurrentMode(), Mode::Summary);
  EXPECT_FALSE(Popup().IsShowingTopTab());

  Popup().OnClick_TopTab();
  RunSeconds(1);
  EXPECT_EQ(Board().CurrentMode(), Mode::Scrollable);
  EXPECT_EQ(Board().Records().size(), 50u);
  Popup().OnClick_AroundMeTab();
  RunSeconds(1);
  EXPECT_EQ(Board().CurrentMode(), Mode::Summary);

  // Pairs each handler with the board id and the around flag it must bind. Around and Global share
  // an id and differ only in the flag, so both values are compared. In this order the first step
  // changes the flag and the id together, and the last one the flag alone.
  const std::pair<void (LeaderboardOrvoUIController::*)(), std::tuple<std::string, bool>> tabs[] = {
      {&LeaderboardOrvoUIController::OnClick_LocalTab,
       {ServerManager::Instance()->LocalTournamentId(), false}},
      {&LeaderboardOrvoUIController::OnClick_AroundTab,
       {ServerManager::Instance()->GlobalTournamentId(), true}},
      {&LeaderboardOrvoUIController::OnClick_GlobalTab,
       {ServerManager::Instance()->GlobalTournamentId(), false}}};
  for (const auto& [tap, board] : tabs) {
    (Popup().*tap)();
    RunSeconds(1);
    EXPECT_EQ(std::tuple(Board().LeaderboardId(), Board().IsAround()), board);
    EXPECT_FALSE(Board().Records().empty());
  }
}

TEST_F(LeaderboardPopupTest, OfflineThePopupSaysSo) {
  // The game gets a second to notice the lost network before the popup opens.
  services->SetMode("network", "fail");
  RunSeconds(1);
  Popup().Show();
  RunSeconds(1);
  EXPECT_TRUE(ui::PartOf(Popup().GetNode(), "textFailed").IsActiveInHierarchy());
  // The popup has its own failure text, so the board's must stay hidden or the message would
  // appear twice.
  EXPECT_FALSE(Board().Parts().failedText->IsActiveInHierarchy());
}

TEST_F(LeaderboardPopupTest, AListTabAfterAFailureTakesTheFailureAway) {
  services->SetMode("network", "fail");
  RunSeconds(1);
  Popup().Show();
  RunSeconds(1);
  const Node& failed = ui::PartOf(Popup().GetNode(), "textFailed");
  ASSERT_TRUE(failed.IsActiveInHierarchy());

  services->SetMode("network", "ok");
  RunSeconds(1);
  // The tab has to load the list again and also clear the text left by the failed opening.
  Popup().OnClick_TopTab();
  RunSeconds(1);
  EXPECT_EQ(Board().Records().size(), 50u);
  EXPECT_FALSE(failed.IsActiveInHierarchy());
  // Still out of reach, it says so again.
  services->SetMode("network", "fail");
  RunSeconds(1);
  Popup().OnClick_AroundMeTab();
  RunSeconds(1);
  EXPECT_TRUE(failed.IsActiveInHierarchy());
}

TEST_F(LeaderboardPopupTest, RowsShowTheirPlayersPicturesAndThePlayersOwnFollowAnEdit) {
  // Gives the player a score, and so a record on the global board, before the popup loads it; the
  // pinned row checked below depends on that.
  ASSERT_TRUE(AnswerOf<bool>([](Callback<bool> done) {
    Routines::Get().Start(*ServerManager::Instance(), RecordBadges(5, done));
  }));
  Popup().Show();
  RunSeconds(1);
  ASSERT_EQ(Board().PlayerRecord().ownerId, Self());
  ScoreRecordView& own = *Board().Parts().playerRecordView;
  RunFrames(2);
  EXPECT_TRUE(own.IsAvaFrameInitialized());

  // This is a copy, so nothing changes until UpdateProfileData. The open row must then follow
  // within one frame, with no reload of the board.
  ProfileData edit = UserData::GetProfileData();
  edit.displayName = "Edited Name";
  edit.avatarId = "avatar_basic_4";
  edit.frameId = "no_such_frame";
  UserData::UpdateProfileData(edit);
  RunFrames(1);
  EXPECT_EQ(own.GetParts().userNameText->GetText(), "Edited Name");
  EXPECT_EQ(own.GetParts().avatarImage->GetSprite(),
            AvatarSO::Get().GetAvatarSprite("avatar_basic_4"));
  // An unknown frame shows the default one rather than none.
  EXPECT_EQ(own.GetParts().frameImage->GetSprite(), FrameSO::Get().GetFrameSprite("frame_default"));
  EXPECT_TRUE(own.GetParts().frameImage->GetNode().IsActive());

  // A rival with no picture text of its own gets the default avatar and frame.
  const Ref<Node> item = Board().Parts().recyclingListView->GetRowItem(0);
  ASSERT_TRUE(item);
  ScoreRecordView& rival = item->Get<LeaderboardEntry>().RecordView();
  // Reuses a row of the list with an empty profile, so the name has to come from the record's
  // username.
  rival.Setup({.ownerId = "someone", .rank = 4, .username = "someone"}, {}, false, false);
  RunFrames(2);
  EXPECT_EQ(rival.GetParts().avatarImage->GetSprite(), AvatarSO::Get().GetAvatarSprite(""));
  EXPECT_EQ(rival.GetParts().frameImage->GetSprite(),
            FrameSO::Get().GetFrameSprite("frame_default"));
  EXPECT_EQ(rival.GetParts().userNameText->GetText(), "someone");
}

}  // namespace
}  // namespace peel
