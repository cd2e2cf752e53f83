#include <algorithm>

#include "journeys/journey.h"

namespace peel {
namespace {

/// Normal books played as weekly tournament games, against the clock and for a score, with the
/// game killed and launched again.
class Weekly : public Journey {
 protected:
  void LaunchWeekly() { Launch({"--weekly"}); }

  void Open(int book) { Do({"ready", "open main " + std::to_string(book), "ready"}); }

  std::string Score() {
    return FindWidget("weeklyLayoutGroup/rectTopButtons/row/stack/scoreText")
        .value()["text"]
        .Text();
  }
  std::string Timer() {
    return FindWidget("weeklyLayoutGroup/rectTopButtons/row/stack/timerText")
        .value()["text"]
        .Text();
  }

  static constexpr std::string_view ReviveButton =
      "WeeklyRevivePopup/safeArea/window/column/buttonRevive";

  /// Starts a game of the third book, scores 6 and lets the time run out.
  void RunOutOfTime() {
    LaunchWeekly();
    Open(3);
    Do({"place 3", "step 302", "await " + std::string(ReviveButton)});
    ASSERT_EQ(Timer(), "00:00");
  }

  /// Launches again into the third book, killing the game that runs.
  void Reopen() {
    Kill();
    LaunchWeekly();
    Open(3);
    Do("step 2");
  }

  std::vector<int> SentScores() {
    std::vector<int> scores;
    for (const JsonReader& call : Journal("server", "rpc")) {
      if (call["data"]["id"].Text() != "KT_WriteTournamentRecord") continue;
      scores.push_back(JsonReader::Parse(call["data"]["request"].Text(), "request")["score"].Int());
    }
    return scores;
  }
  size_t ScoresSent() { return SentScores().size(); }
};

TEST_F(Weekly, AGameDealsOnlyStickersThatCanBePlacedAndIsPlayedToTheEnd) {
  struct Case {
    int book;
    std::string spawnMode;
  };
  // A comic book opens its strips one by one; a book with nested pages plays without them, and
  // dealing in groups would go by index through their stickers too.
  for (const Case& game : {Case{9, "1"}, Case{7, "0"}}) {
    Launch({"--weekly", "--var", "spawnMode=" + game.spawnMode});
    Open(game.book);
    const JsonReader first = Do("level");
    // Each card of the tray can be played, all the way: one that cannot stalls the game.
    EXPECT_EQ(Do("place all")["placed"].Int(), first["total"].Int()) << "book " << game.book;
    EXPECT_TRUE(Do("level")["finished"].Bool()) << "book " << game.book;
  }
}

TEST_F(Weekly, ASavedPlacementHoldsItsPoints) {
  LaunchWeekly();
  Open(3);
  // Three in a row, within the combo's window: 1 + 2 + 3.
  Do("place 3");
  ASSERT_EQ(Score(), "6");
  // Each of the first ten stickers is saved as it is placed; the end of input saves nothing more.
  Kill();
  LaunchWeekly();
  Open(3);
  EXPECT_EQ(Do("level")["placed"].Int(), 3);
  EXPECT_EQ(Score(), "6");
}

TEST_F(Weekly, ARunOutOfTimeStaysOutAfterARelaunch) {
  RunOutOfTime();
  Do("pause");
  Reopen();
  EXPECT_EQ(Timer(), "00:00");
  EXPECT_EQ(Score(), "6");
  EXPECT_TRUE(FindWidget(ReviveButton)) << "the time that ran out came back";

  // Giving up ends that game, and the next one has the whole clock.
  Do({"tap WeeklyRevivePopup/safeArea/window/buttonClose", "step 2"});
  Open(3);
  EXPECT_EQ(Do("level")["placed"].Int(), 0);
  EXPECT_GE(Timer(), "04:50");
}

TEST_F(Weekly, ARevivePaidForWithAVideoIsSavedWithIt) {
  RunOutOfTime();
  Do({"tap " + std::string(ReviveButton), "step 8"});
  ASSERT_EQ(Timer().substr(0, 3), "01:");
  // Nothing saves between the video and the kill but the video's own save.
  Reopen();
  EXPECT_EQ(Timer().substr(0, 3), "01:");
  EXPECT_FALSE(FindWidget(ReviveButton)) << "the time that a video paid for was lost";
}

TEST_F(Weekly, AWinCutOffByAKillIsScoredAtTheNextLaunchOnce) {
  LaunchWeekly();
  Open(3);
  Do({"place 29", "step 3"});
  const int points = std::stoi(Score());
  // The last sticker's save, the thirtieth's, dies on the way to the disk with the sticker in it.
  Do("service disk kill:5");
  Try("place");
  Try("step 8");
  Reap();
  ASSERT_EQ(ScoresSent(), 0u);

  // The player need not open the book: the game scores it as it starts.
  LaunchWeekly();
  Do({"ready", "step 10"});
  EXPECT_EQ(Get("level_main_3"), "1");
  ASSERT_EQ(ScoresSent(), 1u);
  // The score sent holds the time bonus (the last sticker alone is worth 9 at most), and the saved
  // game holds the score sent.
  const int sent = SentScores().front();
  EXPECT_GT(sent, points + 9);
  EXPECT_EQ(JsonReader::Parse(Get("world_info_3").value(), "record")["score"].Int(), sent);
  Do("pause");

  LaunchWeekly();
  Open(3);
  Do("step 10");
  EXPECT_EQ(ScoresSent(), 1u) << "the win was scored again";
}

}  // namespace
}  // namespace peel
