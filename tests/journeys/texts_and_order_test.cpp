#include <algorithm>
#include <iterator>
#include <map>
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
  /// A way to put a popup away: when `when` takes a tap, these commands (a tap on it if none).
  struct Away {
    const char* when;
    std::vector<std::string> commands;
  };
  struct Popup {
    /// A popup and what follows from it on screen count as one.
    const char* name;
    const char* window;
    /// Tried in turn; none for a popup that goes by itself.
    std::vector<Away> away;
  };
  static const std::vector<Popup>& Popups() {
    static const std::vector<Popup> popups = {
        {"offer",
         "CollectionEventPopup/safeArea/window",
         {{"CollectionEventPopup/safeArea/window/buttonClose"}}},
        {"login reward", "DailyRewardPopup/safeArea/window", {{"buttonClaim_Green"}}},
        {"login reward", "RewardPopUp/safeArea/column", {{"buttonDecline"}}},
        {"announcement",
         "SummerAnnouncementPopup/safeArea/window",
         {{"SummerAnnouncementPopup/safeArea/window/buttonClose"}}},
        {"starting money", "StartingMoneyPopup/safeArea/window", {{"buttonOpenCityNow"}}},
        {"starting money", "BuildingTutorialPopupInfo/safeArea/window", {{"buttonContinue"}}},
        {"ladder",
         "ProgressiveOfferPopup/safeArea/window",
         {{"ProgressiveOfferPopup/safeArea/window/buttonClose"}}},
        {"no-ads reminder",
         "PrepaidNoAdsExpiredPopup/safeArea/window",
         {{"PrepaidNoAdsExpiredPopup/safeArea/window/buttonClose"}}},
        {"members' booster", "DailyBoosterPopupUI/safeArea/rectTitle", {{"RewardPopup/okButton"}}},
        {"members' book",
         "NewMemberOnlyLevelPopup/safeArea/book",
         {{"NewMemberOnlyLevelPopup/buttonCollect"}}},
        {"offline earnings",
         "OfflineEarningPopup/safeArea/window",
         {{"OfflineEarningPopup/buttonCollect"}}},
        {"leftover packs",
         "GachaRewardPopup/safeArea/rectWindow",
         {{"rectRewardHighlightPanel"},
          {"GachaRewardPopup/buttonCollect"},
          {"GachaRewardPopup/buttonCard",
           {"press 100 380", "move 260 380", "move 420 380", "release"}}}},
        {"no-ads offer",
         "PrepaidNoAdsPopup/safeArea/window",
         {{"PrepaidNoAdsPopup/safeArea/window/buttonClose"}}},
        // The menu's overlay, and the interstitial that it asks for.
        {"idle ad", "AdBreakUI/overlayUI", {}},
        {"idle ad", "HouseAd/backdrop", {{"HouseAd/buttonClose"}}},
    };
    return popups;
  }

 public:
  static constexpr int64_t June1 = 1'780'272'000;
  static constexpr int64_t Day = 86'400;

  /// Launch options: those presets and options, at that moment.
  static std::vector<std::string> At(int64_t now, const std::vector<std::string>& presets,
                                     std::vector<std::string> options = {}) {
    for (const std::string& preset : presets) {
      options.insert(options.end(), {"--config", Preset(preset)});
    }
    options.insert(options.end(), {"--now", std::to_string(now)});
    return options;
  }

  /// Something that happens to the phone while the popups come, that many seconds in.
  struct Happening {
    double at;
    std::string command;
  };

 protected:
  /// Watches every frame, putting each popup away once it has been up for `dwellSeconds`, until
  /// none has come for a while; answers which came, in their order. Two up at once fail the test.
  std::vector<std::string> TakeTurns(const std::vector<Happening>& happenings = {},
                                     double dwellSeconds = 0.3) {
    constexpr double QuietSeconds = 8;
    constexpr double LimitSeconds = 150;
    const auto clock = [this] { return Do("clock 0")["device"].Double(); };
    const double start = clock();
    std::vector<std::string> came;
    std::map<std::string, double> together;
    // Only what the popups are made of is listed, which is quicker.
    std::string listing = "ui";
    for (const Popup& popup : Popups()) {
      listing += fmt::format(" {}", popup.window);
      for (const Away& away : popup.away) {
        const std::string_view when = away.when;
        listing += fmt::format(" {}", when.substr(when.rfind('/') + 1));
      }
    }
    size_t next = 0;
    double now = 0, lastUp = 0, cameAt = 0, tappedAt = -1;
    while (now < LimitSeconds) {
      for (; next < happenings.size() && happenings[next].at <= now; ++next) {
        Do(happenings[next].command);
      }
      Do("step 0.016");
      now = clock() - start;
      const std::vector<JsonReader> widgets = Do(listing)["widgets"].Items();
      // Named as the driver names a target: a widget after any of its ancestors. A window shows
      // when it does or something in it does.
      const auto isNamed = [](const std::string& path, std::string_view name, bool orWithin) {
        const auto split = [](std::string_view text) {
          std::vector<std::string_view> parts;
          for (size_t at = 0, slash; at <= text.size(); at = slash + 1) {
            slash = std::min(text.find('/', at), text.size());
            parts.push_back(text.substr(at, slash - at));
          }
          return parts;
        };
        const std::vector<std::string_view> segments = split(path), names = split(name);
        for (size_t end = orWithin ? 0 : segments.size() - 1; end < segments.size(); ++end) {
          if (segments[end] != names.back()) continue;
          size_t left = names.size() - 1;
          for (size_t at = end; at > 0 && left > 0; --at)
            left -= segments[at - 1] == names[left - 1];
          if (left == 0) return true;
        }
        return false;
      };
      const auto shows = [&](std::string_view window) {
        return std::ranges::any_of(widgets, [&](const JsonReader& widget) {
          return isNamed(widget["path"].Text(), window, true);
        });
      };
      const auto takesTap = [&](std::string_view target) {
        return std::ranges::any_of(widgets, [&](const JsonReader& widget) {
          return widget["tappable"].Bool() && isNamed(widget["path"].Text(), target, false);
        });
      };
      std::map<std::string, std::string> up;
      const Popup* latest = nullptr;
      for (const Popup& popup : Popups()) {
        if (shows(popup.window)) {
          up[popup.name] = popup.window;
          latest = &popup;
        }
      }
      if (up.size() > 1) {
        std::vector<std::string> each;
        for (const auto& [name, window] : up) each.push_back(fmt::format("{} ({})", name, window));
        together.try_emplace(fmt::format("{}", fmt::join(each, " and ")), now);
      }
      if (!latest) {
        if (now - lastUp >= QuietSeconds && next == happenings.size()) break;
        continue;
      }
      // The idle interstitial comes again whenever the player leaves the game alone.
      if (latest->name != std::string_view("idle ad")) lastUp = now;
      if (came.empty() || came.back() != latest->name) {
        came.push_back(latest->name);
        cameAt = now;
      }
      if (now - cameAt < dwellSeconds || now - tappedAt < 0.3) continue;
      for (const Away& away : latest->away) {
        if (!takesTap(away.when)) continue;
        const std::vector<std::string> commands =
            away.commands.empty() ? std::vector<std::string>{fmt::format("tap {}", away.when)}
                                  : away.commands;
        for (const std::string& command : commands) Try(command);
        tappedAt = clock() - start;
        break;
      }
    }
    for (const auto& [popups, at] : together) {
      ADD_FAILURE() << fmt::format("up at once: {}, from {:.2f} s", popups, at);
    }
    return came;
  }
};

// The city-classic road: a returning player who has not had the city's starting money, the day
// after the last visit, with the login reward due and the live-ops collection event running; then
// the same with live-ops' summer event announced and the login reward of the premium road, with
// the prepaid no-ads time about to end, with the idle interstitial's overlay due over the popups,
// and with the connection lost and found again, which offers play without ads after the wall.
/// One start-up of the city-classic road, and the popups that it brings.
struct StartUpCase {
  std::string name;
  std::vector<std::string> presets;
  /// The hub's part of the configuration, if any.
  std::string hubConfig;
  std::vector<std::string> vars;
  /// Saved on the first day.
  std::vector<std::string> saved;
  std::vector<StartUpPopups::Happening> happenings;
  double dwellSeconds;
  std::set<std::string> expected;
};

std::vector<StartUpCase> StartUpCases() {
  const std::set<std::string> summer = {"offer", "login reward", "announcement", "starting money"};
  const auto with = [&summer](std::string_view more) {
    std::set<std::string> popups = summer;
    popups.emplace(more);
    return popups;
  };
  const int64_t next = StartUpPopups::June1 + 2 * StartUpPopups::Day;
  return {
      {"TheRoadAlone", {}, "", {}, {}, {}, 0.3, {"offer", "starting money"}},
      {"WithTheSummerEvent", {"premium", "summer"}, "", {}, {}, {}, 0.3, summer},
      {"WithTheNoAdsTimeEnding",
       {"premium", "summer"},
       "",
       {},
       {"set user_already_bought_prepaid_no_ads True",
        fmt::format("set hourly_remove_ads {}", next + 2 * StartUpPopups::Day)},
       {},
       0.3,
       with("no-ads reminder")},
      {"WithThePlayerIdleOverEachPopup",
       {"premium", "summer"},
       R"({"hub": {"interstitialStartTimer": 0, "interstitialTimer": 0}})",
       {"--var", "idleInterstitialTimer=3"},
       {},
       {},
       4,
       with("idle ad")},
      {"WithTheConnectionLostAndFound",
       {"premium", "summer"},
       "",
       {"--var", "internetPopupEnabled=1", "--var", "noAdsOfflinePlay=1"},
       {},
       {{0.5, "service network fail"}, {9, "service network ok"}},
       0.3,
       with("no-ads offer")},
  };
}

class StartUpPopupsOnTheCityClassicRoad : public StartUpPopups,
                                          public testing::WithParamInterface<StartUpCase> {};

TEST_P(StartUpPopupsOnTheCityClassicRoad,
       ComeOneAtATimeAndTheStartingMoneyAfterTheOffersAndTheLoginReward) {
  const StartUpCase& each = GetParam();
  std::vector<std::string> presets = {"city-classic"};
  presets.insert(presets.end(), each.presets.begin(), each.presets.end());
  std::vector<std::string> vars = each.vars;
  if (!each.hubConfig.empty()) vars.insert(vars.begin(), {"--config", ConfigFile(each.hubConfig)});
  const int64_t next = June1 + 2 * Day;
  Launch(At(June1, presets, vars));
  Do({"ready", "open main 7", "ready", "step 3", "set give_starting_money False"});
  for (const std::string& command : each.saved) Do(command);
  Do("pause");
  Launch(At(next, presets, vars));
  Do({"ready", "step 2", "pause"});
  Launch(At(next, presets, vars));
  Do("ready");

  const std::vector<std::string> came = TakeTurns(each.happenings, each.dwellSeconds);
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
}

INSTANTIATE_TEST_SUITE_P(Starts, StartUpPopupsOnTheCityClassicRoad,
                         testing::ValuesIn(StartUpCases()),
                         [](const testing::TestParamInfo<StartUpCase>& info) {
                           return info.param.name;
                         });

// A member's first plan, bought in the menu, brings the day's booster and the first book; a
// renewal while away, counted once the store answers in the menu, brings the next book with the
// day's booster.
TEST_F(StartUpPopups, TheMembersBoosterAndNewBookComeOneAtATime) {
  const std::vector<std::string> presets = {"members"};
  const std::set<std::string> both = {"members' booster", "members' book"};
  Launch(At(June1, presets));
  if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
  Do("step 2");
  std::vector<std::string> came = TakeTurns({{0, "buy sub.silver"}, {0.5, "tap buttonBuy"}});
  EXPECT_EQ(std::set<std::string>(came.begin(), came.end()), both)
      << "joining: " << fmt::format("{}", fmt::join(came, ", "));
  const int64_t expiry = std::stoll(Get("subscription_expire_date_Silver").value());
  Do("pause");

  Launch(At(expiry + 3600, presets, {"--service", "store=fail"}));
  Do("ready");
  came = TakeTurns({{1, "service store ok"}});
  EXPECT_EQ(std::set<std::string>(came.begin(), came.end()), both)
      << "renewing: " << fmt::format("{}", fmt::join(came, ", "));
  EXPECT_EQ(Get("member_only_unlocked_2"), "True");
}

// The first road: back three hours after the first book with a kitsune that earns while away,
// and with packs that a prize still owed when the game was killed.
TEST_F(StartUpPopups, TheOfflineEarningsAndTheLeftoverPacksComeOneAtATime) {
  constexpr int64_t Noon = June1 + 12 * 3600;
  Launch(At(Noon, {}));
  Do({"ready", "place all", "await buttonResult",
      R"(set card_collection_info {"collectedCards":[],"collectedSpecialItems":[{"id":"kitsune","level":1}],"equippedSpecialItem":{"id":"kitsune","level":1}})",
      "set freeprize_owed_packs SM", "pause"});
  Launch(At(Noon + 3 * 3600, {}));
  Do("ready");
  const std::vector<std::string> came = TakeTurns();
  EXPECT_EQ(std::set<std::string>(came.begin(), came.end()),
            (std::set<std::string>{"offline earnings", "leftover packs"}))
      << fmt::format("{}", fmt::join(came, ", "));
  EXPECT_EQ(Get("freeprize_owed_packs").value_or(""), "");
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
