/*
 * Tests the hub that joins the local save with the game server and the cloud copy. Launching
 * settles which profile is newer and sends badge totals that the server missed. Cloud calls run
 * for a while, show an alert, and give their one answer after the alert is closed, so the tests
 * run time, close the alert and then look at the answer. Service modes and the cloud file are
 * changed by hand to bring about failures.
 */
#include "online/server_manager.h"

#include <functional>

#include "engine/ui/controls/text_field.h"
#include "engine/ui/text.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/profile/profile_texts.h"
#include "online/profile/username_view.h"
#include "support/empty_save.h"
#include "support/online_test.h"

namespace peel {
namespace {

class ServerManagerTest : public OnlineTest {
 protected:
  ServerManagerTest() { Launch(); }

  // Acts as a restart with the same save. The old hub is destroyed first, as it is reached through
  // a single instance, and the first call finds none. The second that follows gives the new hub
  // time to connect and bring things up to date.
  void Launch() {
    if (Hub()) Hub()->GetNode().DestroyNow();
    Relaunch();
    AddOnline(scene);
    RunSeconds(1);
  }

  static Ref<ServerManager> Hub() { return ServerManager::Instance(); }

  // A limit of 1 around the player gives the player's own row. -1 stands for no records, which
  // keeps it apart from a real score of 0.
  int ServerScore(const std::string& board) {
    const auto page = Await(LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer(board, 1));
    return page.records ? page.records->at(0).score : -1;
  }

  /// A save with this many keys.
  static std::string BlobWithKeys(int keys) {
    // Writes to the stored preferences themselves, so the cached user data must be dropped or it
    // would still show the old count. The live save is changed as well, and callers make use of
    // that.
    SecurePrefs::SetInt("currency_key", keys);
    UserData::ClearCache();
    return *SecurePrefs::Serialize();
  }

  /// The copy's text changed by `change` and encrypted again, so that the copy still decrypts.
  static std::string Rewritten(std::string blob, const std::function<void(std::string&)>& change) {
    Cipher(EmptySave::FileKey).Decrypt(blob);
    change(blob);
    Cipher(EmptySave::FileKey).Encrypt(blob);
    return blob;
  }

  // Where the cloud copy lies. Tests write, damage or remove this file to set up what a load will
  // find.
  const std::string cloudFile = folder.Path("remote/savedata");
};

TEST_F(ServerManagerTest, ReadsProfileTexts) {
  // An empty frame id is left out of the text altogether.
  EXPECT_EQ(ComposeAvaFrameUrl("a1", ""), "avatar=a1;");
  EXPECT_EQ(AvatarIdFromAvaFrameUrl("avatar=a1;frame=f2;"), "a1");
  EXPECT_EQ(FrameIdFromAvaFrameUrl("avatar=a1;frame=f2;"), "f2");
  EXPECT_EQ(FrameIdFromAvaFrameUrl("avatar=a1;"), "");
  // Two forms are understood, the long date and the ISO time. Anything else gives no value instead
  // of an exception.
  EXPECT_EQ(ParseProfileTime("Monday, June 1, 2026"), DateTime::FromDate(2026, 6, 1));
  EXPECT_EQ(ParseProfileTime("2026-06-01T12:30:05Z"), DateTime::FromDate(2026, 6, 1, 12, 30, 5));
  for (const char* text : {"", "2026", "soon"}) EXPECT_FALSE(ParseProfileTime(text)) << text;
}

TEST_F(ServerManagerTest, TheNewerProfileWinsButABlankNameDoesNot) {
  const std::string firstName = UserData::GetProfileData().displayName;
  EXPECT_EQ(GameServer::Get().Account()->user.displayName, firstName);
  EXPECT_EQ(GameServer::Get().Account()->user.avatarUrl,
            "avatar=avatar_basic_1;frame=frame_default;");

  // Launching compares update times. May 31 is older than the server's profile, which therefore
  // replaces this one. June 2 below is newer, so there the local name goes up to the server.
  UserData::CacheProfileData({"Older", "a2", "f2", "Sunday, May 31, 2026"}, false);
  Launch();
  EXPECT_EQ(UserData::GetProfileData().displayName, firstName);
  EXPECT_EQ(UserData::GetProfileData().avatarId, "avatar_basic_1");

  UserData::CacheProfileData({"Newer", "a3", "f3", "Tuesday, June 2, 2026"}, false);
  Launch();
  EXPECT_EQ(GameServer::Get().Account()->user.displayName, "Newer");
}

TEST_F(ServerManagerTest, TheNameEditorKeepsOnlyANameThatTheServerTakes) {
  Node& node = scene.AddChild("editor");
  TextField& field = node.Add<TextField>(&node.AddChild("label").Add<Text>());
  std::vector<std::string> changes;
  node.Add<UsernameView>(&field).onNameChanged.ConnectUnowned(
      [&](const std::string& name) { changes.push_back(name); });

  // The first entry is trimmed to "Maple" and the second changes nothing. The blank, the bad word
  // and the name that the server turns down all put "Maple" back, so a single change is reported.
  for (const char* typed : {" Maple ", "Maple", "  ", "bullshit", "rival7"}) {
    field.BeginEdit();
    field.SetText(typed);
    field.EndEdit();
    RunSeconds(0.5);
    EXPECT_EQ(field.GetText(), "Maple") << typed;
  }
  EXPECT_EQ(changes, std::vector<std::string>{"Maple"});
}

TEST_F(ServerManagerTest, ReconnectingSendsNothingOnceAllIsFetched) {
  // Adds up three kinds of server calls, so a fetch or an upload repeated on reconnecting would
  // raise the count.
  const auto sent = [&] {
    return Journaled("server", "rpc").size() + Journaled("server", "update_account").size() +
           Journaled("server", "list_around_owner").size();
  };
  const size_t before = sent();
  services->SetMode("server", "fail");
  // Read without running a frame, so losing the server must show at once. Coming back is given a
  // second.
  EXPECT_FALSE(Hub()->IsConnected());
  EXPECT_FALSE(Hub()->UserID());
  services->SetMode("server", "ok");
  RunSeconds(1);
  EXPECT_TRUE(Hub()->IsConnected());
  EXPECT_EQ(sent(), before);
}

TEST_F(ServerManagerTest, BadgesReachBothTournamentsCatchUpAndGoWithTheAccount) {
  EXPECT_EQ(Hub()->LocalTournamentId(), "REGION_IE");
  UserData::AddBadges(4);
  EXPECT_EQ(ServerScore("GLOBAL"), 4);

  services->SetMode("network", "fail");
  // These badges cannot be sent. The next launch sends the total, 4 + 5 = 9, to both tournaments.
  UserData::AddBadges(5);
  Launch();
  EXPECT_EQ(ServerScore("GLOBAL"), 9);
  EXPECT_EQ(ServerScore("REGION_IE"), 9);

  Hub()->DeleteAccount();
  RunSeconds(1);
  // 0 and not -1: the player has a row on both boards again, with nothing carried over from
  // before.
  EXPECT_EQ(ServerScore("GLOBAL"), 0);
  EXPECT_EQ(ServerScore("REGION_IE"), 0);
  EXPECT_EQ(GameServer::Get().Account()->user.displayName, "");
}

TEST_F(ServerManagerTest, ACloudCopyIsAppliedBeforeItsOneAnswerWhichComesOnOk) {
  const std::string blob = BlobWithKeys(77);
  // Optional, so that no answer yet can be told from the answer false. It must still be empty
  // while the alert is open.
  std::optional<bool> isSaved;
  Hub()->SaveCloud(Callback<bool>::Unowned([&](bool answer) { isSaved = answer; }));
  RunSeconds(1);
  EXPECT_FALSE(isSaved);
  EXPECT_EQ(CloseAlert(), "Save Successful: Game saved successfully");
  EXPECT_EQ(isSaved, true);
  EXPECT_EQ(files.Read(cloudFile), blob);

  // Makes the live save differ from the copy, so 77 keys below can have come from the cloud alone.
  BlobWithKeys(1);
  int restores = 0;
  Hub()->onLoadSucceed.ConnectUnowned([&] { ++restores; });
  std::vector<bool> answers;
  Hub()->LoadCloud(Callback<bool>::Unowned([&](bool answer) { answers.push_back(answer); }));
  RunSeconds(1);
  EXPECT_EQ(UserData::Keys(), 77) << "\"Load Successful\" shows over a copy not yet applied";
  EXPECT_EQ(restores, 1);
  EXPECT_TRUE(answers.empty()) << "answered before the player read the alert";
  EXPECT_EQ(CloseAlert(), "Load Successful: Game loaded successfully");
  // Runs on after the alert is closed, so that a second alert, restore or answer would be noticed.
  RunSeconds(1);
  EXPECT_EQ(CloseAlert(), "");
  EXPECT_EQ(UserData::Keys(), 77);
  EXPECT_EQ(restores, 1);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(ServerManagerTest, OnlyACloudThatHoldsNoCopySaysThatNoneExists) {
  struct Case {
    const char* mode;
    bool hasCopy;
    const char* alert;
  };
  // The copy is written once and removed in the fourth case, so the cases without a copy have to
  // come last. A failing cloud gives the general error even then, as it cannot tell that there is
  // none.
  files.Write(cloudFile, BlobWithKeys(5));
  for (const Case& each : {Case{"fail", true, "Load Failed: An unexpected error has occurred"},
                           {"unreadable", true, "Load Failed: An unexpected error has occurred"},
                           {"signedout", true, "Load Failed: An unexpected error has occurred"},
                           {"ok", false, "Load Failed: No saved data exists yet"},
                           {"fail", false, "Load Failed: An unexpected error has occurred"}}) {
    SCOPED_TRACE(std::string(each.mode) + (each.hasCopy ? " with a copy" : " without one"));
    if (!each.hasCopy) files.Remove(cloudFile);
    services->SetMode("cloud", each.mode);
    std::vector<bool> answers;
    Hub()->LoadCloud(Callback<bool>::Unowned([&](bool answer) { answers.push_back(answer); }));
    RunSeconds(1);
    EXPECT_EQ(CloseAlert(), each.alert);
    RunSeconds(1);
    EXPECT_EQ(answers, std::vector<bool>{false});
  }
}

TEST_F(ServerManagerTest, ADamagedCopyNeverCostsTheSave) {
  const std::string good = BlobWithKeys(5);
  // Copies that decrypt whole but hold an entry that does not: a value that is not Base64, and a
  // key saved twice.
  const std::string badEntry = Rewritten(good, [](std::string& lines) {
    // The text holds a key on one line and its value on the next, so the first value starts after
    // the first line break and runs up to the second.
    const size_t valueLine = lines.find('\n') + 1;
    lines.replace(valueLine, lines.find('\n', valueLine) - valueLine, "lots");
  });
  const std::string twice = Rewritten(good, [](std::string& lines) {
    // Appends the first two lines again: for "k\nv\n" the second break is at 3, so the first 4
    // characters are repeated.
    lines += lines.substr(0, lines.find('\n', lines.find('\n') + 1) + 1);
  });
  Hub()->onLoadSucceed.ConnectUnowned([] { ADD_FAILURE() << "Reported as restored"; });

  // Half a copy, a damaged entry and an empty text must be turned down before anything is written:
  // the whole save has to serialize to the same text as before.
  for (const std::string& blob : {good.substr(0, good.size() / 2), badEntry, std::string()}) {
    EXPECT_FALSE(Hub()->ApplyLoadCloud(blob));
    EXPECT_EQ(SecurePrefs::Serialize(), good);
    EXPECT_EQ(UserData::Keys(), 5);
  }

  // A copy that is there but unreadable must not be reported as missing, and is never said to have
  // loaded: one answer per load, false.
  EXPECT_FALSE(AnswerOf<bool>([](auto done) { Hub()->LoadCloud(done); }));
  // Nothing has been written to the cloud yet, so here the copy really is missing. The loop below
  // has a file in place and must give the other alert.
  EXPECT_EQ(CloseAlert(), "Load Failed: No saved data exists yet");
  for (const std::string& blob : {good.substr(0, good.size() / 2), badEntry, twice}) {
    files.Write(cloudFile, blob);
    std::vector<bool> answers;
    Hub()->LoadCloud(Callback<bool>::Unowned([&](bool answer) { answers.push_back(answer); }));
    RunSeconds(1);
    EXPECT_EQ(CloseAlert(), "Load Failed: An unexpected error has occurred");
    RunSeconds(1);
    EXPECT_EQ(CloseAlert(), "");
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(SecurePrefs::Serialize(), good);
    EXPECT_EQ(UserData::Keys(), 5);
  }
}

TEST_F(ServerManagerTest, DeletingFailsOnlyWhenASignedInPlayersCopyMaySurvive) {
  struct Case {
    const char* mode;
    bool answer;
    bool survives;
  };
  files.Write(cloudFile, "copy");
  // The file is written once, so the three cases that leave it must come before the two with "ok".
  // A signed-out player gets a success although the file stays. The repeated "ok" shows that
  // deleting with no copy left is a success too.
  for (const Case& each : {Case{"fail", false, true},
                           {"unreadable", false, true},
                           {"signedout", true, true},
                           {"ok", true, false},
                           {"ok", true, false}}) {
    SCOPED_TRACE(each.mode);
    services->SetMode("cloud", each.mode);
    EXPECT_EQ(AnswerOf<bool>([](auto done) { Hub()->DeleteCloud(done); }), each.answer);
    EXPECT_EQ(CloseAlert(), each.answer ? "Delete Successful: Data has been successfully deleted"
                                        : "Delete Failed: An unexpected error has occurred");
    EXPECT_EQ(files.Has(cloudFile), each.survives);
  }
}

}  // namespace
}  // namespace peel
