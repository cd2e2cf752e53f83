/*
 * Launches the game over healthy, damaged, missing and half-written saves, failing services and
 * bad settings, and checks where it lands and what it kept. Several tests work the same way: a
 * session is played and paused so that its state reaches the disk, files on the device or in the
 * cloud are altered between runs, and the next launch shows which copy was taken. SessionCount
 * tells the copies apart, since a launch adds one to the count it loads and a new game starts at
 * 1.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

using testing::HasSubstr;

/// What `ready` counts beside the preloader: the splash, the last of the bar and the page's turn.
constexpr double SecondsAroundPreloader = 1.5;

class StartUp : public Journey {
 protected:
  /// Launches, waits for the first scene and pauses, which saves.
  void PlayOneSession() {
    Launch();
    Do({"ready", "pause"});
  }

  std::vector<std::string> CriticalErrors() {
    std::vector<std::string> messages;
    for (const JsonReader& line : Journal("analytics", "error")) {
      messages.push_back(line["data"]["message"].Text());
    }
    return messages;
  }

  bool IsWallShowing() { return ShowsText("You are offline"); }
};

TEST_F(StartUp, ANewPlayerGoesToTheFirstBookAndComesBackToTheMenu) {
  Launch();
  Do("step 2");
  EXPECT_TRUE(FindWidget("downloadProgressBar/label"));
  EXPECT_EQ(Do("ready")["scene"].Text(), "Game");
  Do("pause");
  // One pause writes both files, byte for byte alike, which is what lets the backup replace the
  // save.
  EXPECT_EQ(files.Read(DevicePath("save.dat")), files.Read(DevicePath("backup.dat")));

  Launch();
  EXPECT_EQ(Get("SessionCount"), "2");
  EXPECT_EQ(Get("session_count"), "2");
  EXPECT_EQ(Get("currency_key"), "25");
  EXPECT_EQ(Get("mute"), "False");
  EXPECT_EQ(Get("powerup_hint_used"), "0");
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  EXPECT_EQ(Get("currency_key"), "25");
  EXPECT_EQ(Do({"open main 1", "ready"})["scene"].Text(), "Game");
}

TEST_F(StartUp, WaitsForTheServicesButNotForEver) {
  Launch();
  EXPECT_NEAR(Do("ready")["seconds"].Double(), 3 + SecondsAroundPreloader, 0.8);

  Launch({"--service", "server=fail"});
  // A dead server is waited for up to a limit: 16 s, or about 17.5 s with the 1.5 s around the
  // preloader, against 4.5 s above.
  EXPECT_NEAR(Do("ready")["seconds"].Double(), 16 + SecondsAroundPreloader, 0.3);

  std::vector<std::string> allFailing;
  for (const std::string service : {"network", "ads", "store", "liveops", "server", "cloud",
                                    "bundles", "gallery", "analytics", "disk"}) {
    allFailing.insert(allFailing.end(), {"--service", service + "=fail"});
  }
  Launch(allFailing);
  EXPECT_EQ(Do("ready")["scene"].Text(), "Game");
}

TEST_F(StartUp, ABadValueStopsTheLaunchAndLeavesTheSaveAlone) {
  PlayOneSession();
  const std::string save = files.Read(DevicePath("save.dat"));
  // Each patch spoils one value. The game must end with a non-zero code, name the value by its
  // path in the log and leave the save as it was.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"hub": {"securePrefsKey": "short"}})", "hub.securePrefsKey"},
      {R"({"app": {"hideBlimp": 3}})", "app.hideBlimp"},
      {R"({"notifications": {"intervalInHours": 0}})", "notifications.intervalInHours"},
  };
  for (const auto& [patch, field] : cases) {
    Launch({"--config", ConfigFile(patch)});
    EXPECT_NE(Reap(), 0);
    EXPECT_THAT(GameLog(), HasSubstr(std::string(".json: ") + field));
    EXPECT_EQ(files.Read(DevicePath("save.dat")), save);
  }
}

TEST_F(StartUp, EveryPresetStartsWithTheBookmarkOn) {
  for (const char* preset : {"classic", "city", "members", "premium"}) {
    Launch({"--config", Preset(preset)});
    Do("ready");
    EXPECT_EQ(Get("RemoteVarsV2_bookmarkEnabled"), "1") << preset;
  }
}

TEST_F(StartUp, TheBackupStandsInForADamagedSaveButNotForAMissingOne) {
  PlayOneSession();
  std::string damaged = files.Read(DevicePath("save.dat"));
  // Flipping one bit keeps the length but always changes the content.
  damaged[damaged.size() / 2] ^= 1;
  files.Write(DevicePath("save.dat"), damaged);
  Launch();
  EXPECT_EQ(Get("SessionCount"), "2");
  EXPECT_THAT(CriticalErrors(), testing::ElementsAre(HasSubstr("Error parsing save file: ")));

  // The backup is still there, but without a save it is not used: the count starts again at 1.
  files.Remove(DevicePath("save.dat"));
  Launch();
  EXPECT_EQ(Get("SessionCount"), "1");

  files.Write(DevicePath("save.dat"), damaged);
  files.Write(DevicePath("backup.dat"), "rubbish");
  Launch();
  EXPECT_EQ(Get("SessionCount"), "1");
  EXPECT_THAT(CriticalErrors().back(), HasSubstr("Error parsing backup file: "));
}

TEST_F(StartUp, ASaveThatFailsOrIsCutOffAtAnyStepLeavesTheOldStateOrTheNew) {
  PlayOneSession();
  const std::string old = files.Read(DevicePath("save.dat"));
  constexpr int StepsOfOneFile = 4;
  for (const char* trouble : {"fail", "kill"}) {
    for (int step = 1; step <= 2 * StepsOfOneFile; ++step) {
      SCOPED_TRACE(std::string(trouble) + " at step " + std::to_string(step));
      // Each round starts from count 1 in both files, whatever the last one left.
      for (const char* name : {"save.dat", "backup.dat"}) files.Write(DevicePath(name), old);
      Launch();
      Do(std::string("service disk ") + trouble + ":" + std::to_string(step));
      // In the kill rounds the game dies during this command, so it cannot be relied on to answer.
      Try("pause");
      Reap();
      EXPECT_EQ(files.Read(DevicePath("backup.dat")), old);

      Launch();
      // The troubled run counted 2. Trouble in steps 1 to 4 hits save.dat, which keeps 1, so this
      // launch makes 2; by steps 5 to 8 save.dat already holds 2 and only the backup's write
      // suffers, so this launch makes 3.
      EXPECT_EQ(Get("SessionCount"), step <= StepsOfOneFile ? "2" : "3");
      EXPECT_EQ(Get("currency_key"), "25");
    }
  }
  EXPECT_THAT(CriticalErrors(), testing::Each(testing::Not(HasSubstr("parsing"))));
}

TEST_F(StartUp, AReinstallRestoresTheCloudCopyUnlessItIsDamaged) {
  PlayOneSession();
  PlayOneSession();
  Kill();
  const std::string save = files.Read(DevicePath("save.dat"));
  files.Remove(DevicePath());

  files.Write(folder.Path("remote/savedata"), save.substr(0, save.size() / 2));
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Game");
  EXPECT_EQ(Get("SessionCount"), "1");
  Kill();
  files.Remove(DevicePath());

  files.Write(folder.Path("remote/savedata"), save);
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  // The copy holds 2 from the two sessions; the restored count replaces the fresh one and is not
  // raised again by this launch.
  EXPECT_EQ(Get("SessionCount"), "2");
  EXPECT_EQ(Get("currency_key"), "25");
}

TEST_F(StartUp, LeavingPlansAWeekOfRemindersAndComingBackCancelsThem) {
  Launch({"--now", "1780344000"});  // 1 June 2026, 20:00.
  Do({"ready", "pause"});
  std::vector<std::string> times;
  for (const JsonReader& line : Journal("notifications", "schedule")) {
    // Skips the five characters of "2026-" and keeps the eleven of "06-02 20:00".
    times.push_back(line["data"]["fire_time"].Text().substr(5, 11));
  }
  EXPECT_THAT(times,
              testing::ElementsAre("06-02 20:00", "06-03 20:00", "06-04 20:00", "06-05 20:00",
                                   "06-06 20:00", "06-07 20:00", "06-08 20:00"));
  EXPECT_TRUE(Journal("notifications", "cancel_scheduled").empty());
  EXPECT_TRUE(Journal("analytics", "notification_opened").empty());

  Do({"service notifications tapped", "resume", "step 1.1"});
  // One cancellation clears the whole week, not one for each reminder.
  EXPECT_EQ(Journal("notifications", "cancel_scheduled").size(), 1u);
  EXPECT_EQ(Journal("analytics", "notification_opened").size(), 1u);
}

TEST_F(StartUp, TheOfflineWallFollowsTheConnectionOnlyWhenItIsSwitchedOn) {
  const std::vector<std::string> switchedOn{"--var", "internetPopupEnabled=1"};
  // A value that arrives during a run takes effect from the next.
  Launch(switchedOn);
  Do({"ready", "service network fail", "step 5", "pause"});
  EXPECT_FALSE(IsWallShowing());

  Launch(switchedOn);
  Do({"ready", "service network fail", "step 5"});
  EXPECT_TRUE(IsWallShowing());
  // The wall goes by itself once the connection is back, with no tap.
  Do({"service network ok", "step 3"});
  EXPECT_FALSE(IsWallShowing());
}

}  // namespace
}  // namespace peel
