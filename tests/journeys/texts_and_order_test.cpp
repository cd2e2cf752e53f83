#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

// ---- What the cloud answers

class CloudAnswers : public Journey {
 protected:
  void SaveToTheCloud() {
    Do({"cloud save", "await \"Save Successful\"", "step 0.5", "tap \"Ok\"", "step 1.5"});
  }
  /// What each load told its caller, in order.
  std::vector<bool> LoadAnswers() {
    std::vector<bool> answers;
    for (const JsonReader& line : Journal("driver", "cloud")) {
      if (line["data"]["operation"].Text() == "load")
        answers.push_back(line["data"]["answer"].Bool());
    }
    return answers;
  }

  const std::string cloudFile = folder.Path("remote/savedata");
};

TEST_F(CloudAnswers, OnlyACloudThatHoldsNoCopySaysThatThereIsNone) {
  const struct {
    const char* mode;
    bool hasCopy;
    const char* message;
  } cases[] = {
      {"fail", true, "An unexpected error has occurred"},
      {"unreadable", true, "An unexpected error has occurred"},
      {"signedout", true, "An unexpected error has occurred"},
      {"ok", false, "No saved data exists yet"},
  };
  Launch();
  Do("ready");
  SaveToTheCloud();
  for (const auto& each : cases) {
    SCOPED_TRACE(each.mode);
    if (!each.hasCopy) files.Remove(cloudFile);
    Do({fmt::format("service cloud {}", each.mode), "cloud load", "await \"Load Failed\"",
        "step 0.5"});
    EXPECT_TRUE(ShowsText(each.message));
    Do({"tap \"Ok\"", "step 1.5"});
  }
  EXPECT_EQ(LoadAnswers(), std::vector<bool>(std::size(cases), false));
}

TEST_F(CloudAnswers, ALoadAnswersOnceAndTruly) {
  Launch();
  Do("ready");
  // A copy whose balance cannot be read: that value alone is lost, and the copy loads.
  Do({"set currency_key lots", "set currency_money 1234"});
  SaveToTheCloud();
  Do({"set currency_key 25", "set currency_money 10"});
  Do({"cloud load", "await \"Load Successful\"", "step 1.5"});
  EXPECT_TRUE(LoadAnswers().empty()) << "answered before the player read the alert";
  Do({"tap \"Ok\"", "ready", "step 1.5"});
  EXPECT_EQ(LoadAnswers(), std::vector<bool>{true});
  EXPECT_FALSE(Get("currency_key"));
  EXPECT_EQ(Get("currency_money"), "1234");

  // A copy damaged in its middle decrypts whole, but an entry in it does not: it cannot be
  // applied, the save stays as it was, and nothing says that it loaded.
  SaveToTheCloud();
  std::string damaged = files.Read(cloudFile);
  damaged[damaged.size() / 2] ^= 1;
  files.Write(cloudFile, damaged);
  Do("set currency_money 10");
  Do({"cloud load", "await \"Load Failed\"", "step 0.5"});
  EXPECT_TRUE(ShowsText("An unexpected error has occurred"));
  Do({"tap \"Ok\"", "step 1.5"});
  EXPECT_EQ(LoadAnswers(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Get("currency_money"), "10");

  std::vector<std::string> alerts;
  for (const JsonReader& alert : Journal("alerts", "show")) {
    alerts.push_back(alert["data"]["title"].Text());
  }
  EXPECT_EQ(alerts, (std::vector<std::string>{"Save Successful", "Load Successful",
                                              "Save Successful", "Load Failed"}));
}

// ---- The popups that the menu opens by itself

class StartUpPopups : public Journey {
 protected:
  struct Popup {
    /// A popup and what follows from it on screen count as one.
    const char* name;
    const char* window;
    const char* away;
  };
  static constexpr Popup Popups[] = {
      {"offer", "CollectionEventPopup/safeArea/window",
       "CollectionEventPopup/safeArea/window/buttonClose"},
      {"login reward", "DailyRewardPopup/safeArea/window", "buttonClaim_Green"},
      {"login reward", "RewardPopUp/safeArea/column", "buttonDecline"},
      {"announcement", "SummerAnnouncementPopup/safeArea/window",
       "SummerAnnouncementPopup/safeArea/window/buttonClose"},
      {"starting money", "StartingMoneyPopup/safeArea/window", "buttonOpenCityNow"},
      {"starting money", "BuildingTutorialPopupInfo/safeArea/window", "buttonContinue"},
      {"ladder", "ProgressiveOfferPopup/safeArea/window",
       "ProgressiveOfferPopup/safeArea/window/buttonClose"},
  };

  /// Puts each start-up popup away as it comes, and answers which came, in their order. Two up at
  /// once fail the test.
  std::vector<std::string> TakeTurns() {
    std::vector<std::string> came;
    for (int round = 0, quiet = 0; round < 20 && quiet < 2; ++round) {
      Do("step 3");
      std::vector<std::string> paths;
      for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
        paths.push_back(widget["path"].Text());
      }
      std::set<std::string> up;
      const Popup* latest = nullptr;
      for (const Popup& popup : Popups) {
        const std::string part = fmt::format("/{}", popup.window);
        if (std::ranges::any_of(paths, [&](const std::string& path) {
              return path.find(part) != std::string::npos;
            })) {
          up.insert(popup.name);
          latest = &popup;
        }
      }
      EXPECT_LE(up.size(), 1u) << fmt::format("up at once: {}", fmt::join(up, ", "));
      if (!latest) {
        ++quiet;
        continue;
      }
      quiet = 0;
      if (came.empty() || came.back() != latest->name) came.push_back(latest->name);
      if (!Try(fmt::format("tap {}", latest->away))["ok"].Bool()) break;
    }
    return came;
  }
};

// The city-classic road: a returning player who has not had the city's starting money, the day
// after the last visit, with the login reward due and the live-ops collection event running; then
// the same with live-ops' summer event announced and the login reward of the premium road.
TEST_F(StartUpPopups, ComeOneAtATimeAndTheStartingMoneyAfterTheOffersAndTheLoginReward) {
  constexpr int64_t June1 = 1'780'272'000;
  constexpr int64_t Day = 86'400;
  struct Case {
    std::string_view what;
    std::vector<std::string> presets;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"the road alone", {}, {"offer", "starting money"}},
      {"with the summer event",
       {"premium", "summer"},
       {"offer", "login reward", "announcement", "starting money"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<std::string> options = {"--config", Preset("city-classic")};
    for (const std::string& preset : each.presets) {
      options.insert(options.end(), {"--config", Preset(preset)});
    }
    const auto at = [&options](int64_t now) {
      std::vector<std::string> launch = options;
      launch.insert(launch.end(), {"--now", std::to_string(now)});
      return launch;
    };
    Launch(at(June1));
    Do({"ready", "open main 7", "ready", "step 3", "set give_starting_money False"});
    const int64_t next = June1 + 2 * Day;
    Do("pause");
    Launch(at(next));
    Do({"ready", "step 2", "pause"});
    Launch(at(next));
    Do("ready");

    const std::vector<std::string> came = TakeTurns();
    const auto position = [&came](std::string_view name) {
      return std::ranges::find(came, name) - came.begin();
    };
    EXPECT_EQ(std::set<std::string>(came.begin(), came.end()), each.expected)
        << fmt::format("{}", fmt::join(came, ", "));
    EXPECT_EQ(came.size(), each.expected.size())
        << "one came back: " << fmt::format("{}", fmt::join(came, ", "));
    for (const char* before : {"offer", "login reward"}) {
      if (each.expected.contains(before)) {
        EXPECT_GT(position("starting money"), position(before)) << before;
      }
    }
    EXPECT_EQ(Get("give_starting_money"), "True");
    Kill();
    files.Remove(DevicePath());
  }
}

// ---- The menu's tabs

class CityTab : public Journey {};

TEST_F(CityTab, WithTheCityOffItIsLockedWithoutABubbleAndATapDoesNothing) {
  for (const char* preset : {"", "classic"}) {
    SCOPED_TRACE(*preset ? preset : "default");
    if (*preset) {
      Launch({"--config", Preset(preset)});
    } else {
      Launch();
    }
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
    const auto paths = [this] {
      std::set<std::string> all;
      for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
        all.insert(widget["path"].Text());
      }
      return all;
    };
    const std::set<std::string> before = paths();
    Do({"tap buildingModePageTabIndicator", "step 0.5"});
    std::vector<std::string> appeared;
    std::ranges::set_difference(paths(), before, std::back_inserter(appeared));
    EXPECT_EQ(appeared, std::vector<std::string>{}) << "the tap showed something";
    EXPECT_FALSE(ShowsText("The city is coming soon"));
  }
}

// ---- A new collection's reveal

class CollectionReveal : public Journey {
 protected:
  bool FireworksArePlaying() {
    for (const JsonReader& effect : Do("particles")["particles"].Items()) {
      if (effect["path"].Text().find("/particleFireworks/") != std::string::npos) return true;
    }
    return false;
  }
};

TEST_F(CollectionReveal, TheFireworksGoOutOnePointOneSecondsAfterTheyStart) {
  // Winning the third level opens the second collection, whose reveal ends in fireworks.
  Launch({"--config", ConfigFile(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 1}}})")});
  Do({"ready", "open main 3", "ready", "place all"});
  int waited = 0;
  while (!FireworksArePlaying() && waited++ < 300) Do("step 0.1");
  ASSERT_TRUE(FireworksArePlaying()) << "no fireworks";
  // The first of the three bursts comes 0.2 s after the start, the last at 0.8 s.
  Do("step 0.5");
  EXPECT_TRUE(FireworksArePlaying());
  Do("step 0.45");
  EXPECT_FALSE(FireworksArePlaying()) << "still up 1.15 s after the start";
}

}  // namespace
}  // namespace peel
