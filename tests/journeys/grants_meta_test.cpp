#include <functional>
#include <limits>

#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// Kills the game at a step of the saves that a tap starts, and relaunches it.
class MetaGrants : public Journey {
 protected:
  /// Copies of every card held.
  int64_t Cards() {
    const std::optional<std::string> record = Get("card_collection_info");
    if (!record) return 0;
    int64_t count = 0;
    for (const JsonReader& card : JsonReader::Parse(*record, "record")["collectedCards"].Items()) {
      count += card["quantity"].Int();
    }
    return count;
  }
  /// Taps `target` with the disk set to die at its Nth step from now; then a fresh launch.
  void TapAndKillAt(int step, std::string_view target) {
    Do(fmt::format("service disk kill:{}", step));
    const bool lives =
        Try(fmt::format("tap {}", target))["ok"].Bool() && Try("step 2")["ok"].Bool();
    lives ? Kill() : static_cast<void>(Reap());
    Launch();
    Do({"ready", "step 4"});
  }
};

/// The onboarding's free Large pack, cut off at each step of its save and of the one after it.
class TheFreePack : public MetaGrants, public testing::WithParamInterface<int> {
 protected:
  TheFreePack() { playsOnBoarding = true; }
  void Follow(std::string_view target) { Do({fmt::format("tap {}", target), "step 1.5"}); }
  /// A new phone that has won the first book and been led to the free pack's confirmation.
  void ReachTheFreePack() {
    Launch();
    Do({"ready", "place all", "await buttonResult", "step 3"});
    Launch();
    Do({"ready", "step 3"});
    Follow("gachaCardCollectionTabIndicator");
    Follow("WelcomeToCollectionOverlayUI/buttonOverlay");
    Follow("gachaCityUI_1");
    Follow("buttonContinue");
    Do({"tap GachaCityCardsPopup/buttonClose", "step 2"});
    Follow("LetsGetCardsOverlayUI/buttonOverlay");
    Do({"tap shopPageTabIndicator", "step 2"});
    Follow("epicGachaCardPack/buttonPurchase");
  }
};

TEST_P(TheFreePack, IsSavedWithTheMarkThatItWasGiven) {
  ReachTheFreePack();
  const int64_t cards = Cards();
  TapAndKillAt(GetParam(), "GachaPackConfirmationPopup/buttonPurchase");

  const bool hasCards = Cards() > cards;
  const bool isMarked = Get("onboarding-get-epic-pack") == "True";
  EXPECT_EQ(hasCards, isMarked) << "the cards and the mark are saved together, or neither";
  if (hasCards) {
    EXPECT_FALSE(FindWidget("LetsGetCardsOverlayUI/buttonOverlay")) << "offered again";
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, TheFreePack, testing::Values(3, 5, 8, 9, 12),
                         [](const testing::TestParamInfo<int>& info) {
                           return "kill" + std::to_string(info.param);
                         });

TEST_F(MetaGrants, AShopPackBoughtWithKeysIsSavedWithItsPrice) {
  Launch();
  Do({"ready", "set currency_key 1000", "pause"});
  int landed = 0;
  for (int step = 1; step <= 8; ++step) {
    SCOPED_TRACE(step);
    Kill();
    Launch();
    Do("ready");
    const std::optional<std::string> keys = Get("currency_key");
    const std::optional<std::string> money = Get("currency_money");
    Do({"tap shopPageTabIndicator", "step 2", "tap epicGachaCardPack/buttonPurchase", "step 1.5"});
    TapAndKillAt(step, "GachaPackConfirmationPopup/buttonPurchase");
    // Every pack pays money with its cards.
    EXPECT_EQ(Get("currency_key") != keys, Get("currency_money") != money)
        << "the price and the pack are saved together, or neither";
    landed += Get("currency_key") != keys ? 1 : 0;
  }
  EXPECT_GT(landed, 0) << "a save that gets far enough keeps the purchase";
}

/// 3 December 2023, 15:00: the advent calendar's third day. Live-ops never answers, so the calendar
/// stays on.
constexpr const char* ThirdOfDecember = "1701615600";
/// 15:00 on 1 June 2026, the day a new phone starts: a kitsune has earned its whole hour away.
constexpr const char* AfternoonOfTheFirstDay = "1780326000";

/// A value that the tap changes: the goods, the mark that they were given, or the price. Given, it
/// has moved by `least` to `most`; not given, it has not moved at all.
struct Watched {
  const char* name;
  std::function<int64_t(class MetaPath&)> read;
  int64_t least;
  int64_t most;
};

/// A path that gives or takes, from a phone on which it is one tap, or one launch, away.
struct Path {
  const char* name;
  std::vector<std::string> options;
  /// Sets the phone up, launching it as often as needed; the last launch is still running.
  std::function<void(MetaPath&)> reach;
  /// None when the launch itself gives.
  const char* tap;
  /// How long the path runs after the tap before its goods show: a video plays for seconds.
  double seconds;
  std::vector<Watched> watched;
};

/// Kills the game in the save that a tap starts, at each of its steps, or ends the input after the
/// tap, and reads the store again at the next launch.
class MetaPath : public MetaGrants,
                 public testing::WithParamInterface<std::tuple<size_t, std::string>> {
 public:
  int64_t Count(std::string_view key) {
    const std::optional<std::string> value = Get(key);
    if (!value || value->empty()) return 0;
    if (*value == "True" || *value == "False") return *value == "True";
    return std::stoll(*value);
  }
  int64_t PowerUps() {
    return Count("powerupsHint") + Count("powerupsCompass") + Count("powerupsBookmark");
  }
  JsonReader Record(std::string_view key) {
    return JsonReader::Parse(Get(key).value_or("{}"), std::string(key));
  }
  /// The steps built in the city.
  int64_t CitySteps() {
    int64_t steps = 0;
    for (const JsonReader& level :
         Record("building_world_info_")["stickerLevelIndexList"].ItemsOrNone()) {
      steps += level.Int() + 1;
    }
    return steps;
  }
  int64_t HotDog(std::string_view field) {
    for (const JsonReader& item :
         Record("card_collection_info")["collectedSpecialItems"].ItemsOrNone()) {
      if (item["id"].Text() == "hotdog") return item[field].IntOr(0);
    }
    return 0;
  }
  int64_t Ornaments() {
    return static_cast<int64_t>(
        Record("advent_info")["claimedAdventOrnaments"].ItemsOrNone().size());
  }

  static const std::vector<Path>& Paths();

 protected:
  const Path& Followed() const { return Paths().at(std::get<0>(GetParam())); }
  std::vector<int64_t> Read() {
    std::vector<int64_t> values;
    for (const Watched& watched : Followed().watched) values.push_back(watched.read(*this));
    return values;
  }

  /// A launch that runs these commands and ends with a save.
  void Prepare(std::initializer_list<std::string_view> commands) {
    Launch(Followed().options);
    Do("ready");
    for (const std::string_view command : commands) Do(command);
    Do("pause");
    Kill();
  }
  void Relaunch() { Launch(Followed().options); }

  /// Sets the card album to NewYorkAlbum's record.
  static std::string Album(int copies, int itemLevel = 0, int points = 0) {
    return "set card_collection_info " + NewYorkAlbum(copies, itemLevel, points);
  }
  /// `count` ornaments claimed and hung on the tree, which reach the prizes of as many points.
  void HangOrnaments(int count) {
    std::vector<int> placed;
    std::vector<int> positions(50, -1);
    std::vector<int64_t> stamps;
    for (int index = 0; index < count; ++index) {
      placed.push_back(index);
      positions[static_cast<size_t>(index)] = index;
      stamps.push_back(index + 1);
    }
    Prepare({});
    Prepare(
        {fmt::format("set custom_world_info_1 {{\"placedStickers\":[{}],\"placedPositions\":[{}],"
                     "\"bookmarkedStickers\":[],\"camPosition\":{{\"x\":0,\"y\":0,\"z\":-20}},"
                     "\"orthoSize\":10}}",
                     fmt::join(placed, ","), fmt::join(positions, ",")),
         fmt::format("set advent_info {{\"hasAdventLevelOpened\":true,\"claimedAdventOrnaments\":"
                     "[{}],\"claimedStamp\":[{}]}}",
                     fmt::join(placed, ","), fmt::join(stamps, ","))});
    Relaunch();
    Do({"ready", "tap adventFloatingUI/buttonAdvent", "ready", "step 1"});
  }
  void OpenCity() { Do({"ready", "tap buildingModePageTabIndicator", "step 4"}); }
  void OpenAlbum() { Do({"ready", "tap gachaCardCollectionTabIndicator", "step 1"}); }
};

const std::vector<Path>& MetaPath::Paths() {
  const auto count = [](const char* key) {
    return [key](MetaPath& game) { return game.Count(key); };
  };
  const auto cards = [](MetaPath& game) { return game.Cards(); };
  const auto steps = [](MetaPath& game) { return game.CitySteps(); };
  const auto ornaments = [](MetaPath& game) { return game.Ornaments(); };
  // 120 stars: the free prize's first tier waits in its open popup.
  const auto toTheFreePrize = [](MetaPath& game) {
    game.Prepare({"set stars_counter 120"});
    game.Relaunch();
    game.Do({"ready", "step 3", "tap buttonFreePrize", "step 1"});
  };
  constexpr int64_t Any = std::numeric_limits<int64_t>::max();
  static const std::vector<Path> paths{
      {"ABuildingsStep",
       {"--config", Preset("city-early")},
       [](MetaPath& game) {
         game.Prepare({"set currency_money 50000"});
         game.Relaunch();
         game.OpenCity();
       },
       "libertyButton/upgradeStickerUIBuilding",
       1,
       {{"money", count("currency_money"), -Any, -1},
        {"steps", steps, 1, 1},
        {"badges", count("currency_badge"), 1, 1}}},
      // The top step of the early city's first building pays a hint through the reward popup.
      {"ABuildingsTopStepAndItsHint",
       {"--config", Preset("city-early")},
       [](MetaPath& game) {
         game.Prepare(
             {"set currency_money 50000",
              R"(set building_world_info_ {"completedLevel":0,"stickerLevelIndexList":[3,-1,-1,-1,-1],"claimedCompletedLevelReward":0})"});
         game.Relaunch();
         game.OpenCity();
       },
       "libertyButton/upgradeStickerUIBuilding",
       2,
       {{"money", count("currency_money"), -Any, -1},
        {"steps", steps, 1, 1},
        {"hints", count("powerupsHint"), 1, 1}}},
      {"TheCitysGiftBox",
       {"--config", Preset("city")},
       [](MetaPath& game) {
         game.Prepare(
             {"place all", "await buttonResult",
              R"(set building_world_info_ {"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":0})"});
         game.Relaunch();
         game.OpenCity();
         game.Do({"await BuildingRewardPopup/buttonTapToClaim", "step 1"});
       },
       "BuildingRewardPopup/buttonTapToClaim",
       3,
       {{"claimed",
         [](MetaPath& game) {
           return int64_t{
               game.Record("building_world_info_")["claimedCompletedLevelReward"].IntOr(0)};
         },
         1, 1},
        {"cards", cards, 1, Any}}},
      // A player from before the city is given money to start it.
      {"TheCitysStartingMoney",
       {"--config", Preset("city-classic")},
       [](MetaPath& game) {
         game.Prepare({"place all", "await buttonResult", "set give_starting_money False"});
         game.Relaunch();
         game.Do({"ready", "await StartingMoneyPopup/buttonOpenCityNow"});
       },
       "StartingMoneyPopup/buttonOpenCityNow",
       2,
       {{"money", count("currency_money"), 1, Any}, {"mark", count("give_starting_money"), 1, 1}}},
      {"OfflineMoney",
       {"--now", AfternoonOfTheFirstDay},
       [](MetaPath& game) {
         game.Launch();
         game.Do(
             {"ready", "place all", "await buttonResult",
              R"(set card_collection_info {"collectedCards":[],"collectedSpecialItems":[{"id":"kitsune","level":1}],"equippedSpecialItem":{"id":"kitsune","level":1}})",
              "pause"});
         game.Kill();
         game.Relaunch();
         game.Do({"ready", "await OfflineEarningPopup/buttonCollect"});
       },
       "OfflineEarningPopup/buttonCollect",
       1,
       {{"money", count("currency_money"), 600, 600},
        {"start of the time away", count("prefs_earning_offline_timestamp"), 1, Any}}},
      {"ASouvenirAssembled",
       {},
       [](MetaPath& game) {
         game.Prepare({"place all", "await buttonResult", Album(1), "set currency_money 0"});
         game.Relaunch();
         game.OpenAlbum();
         game.Do({"tap gachaCityUI_1", "step 0.5"});
       },
       "buttonAssemble",
       1,
       {{"cards", cards, -9, -9},
        {"level", [](MetaPath& game) { return game.HotDog("level"); }, 1, 1}}},
      // At its top level a souvenir's set pays a power-up in its place.
      {"ASouvenirsSetAtItsTopLevel",
       {},
       [](MetaPath& game) {
         game.Prepare({"place all", "await buttonResult", Album(1, 5), "set currency_money 0"});
         game.Relaunch();
         game.OpenAlbum();
         game.Do({"tap gachaCityUI_1", "step 0.5"});
       },
       "buttonAssemble",
       1,
       {{"cards", cards, -9, -9},
        {"power-ups", [](MetaPath& game) { return game.PowerUps(); }, 1, 1}}},
      {"ASouvenirRaised",
       {},
       [](MetaPath& game) {
         game.Prepare(
             {"place all", "await buttonResult", Album(0, 1, 1), "set currency_money 1000"});
         game.Relaunch();
         game.OpenAlbum();
         game.Do({"tap gachaCityUI_1", "step 1"});
       },
       "GachaCityCardsPopup/buttonUpgrade",
       1,
       {{"money", count("currency_money"), -1000, -1000},
        {"level", [](MetaPath& game) { return game.HotDog("level"); }, 1, 1},
        {"points", [](MetaPath& game) { return game.HotDog("upgradeQuantity"); }, -1, -1}}},
      {"TheAdventsDay",
       {"--service", "liveops=fail", "--now", ThirdOfDecember},
       [](MetaPath& game) {
         game.Relaunch();
         game.Do({"ready", "pause", "resume"});
       },
       "adventDate3",
       1,
       {{"ornaments", ornaments, 1, 1}, {"day", count("advent_claimed_ts"), 1, Any}}},
      {"TheAdventsMissedDayForAVideo",
       {"--service", "liveops=fail", "--now", ThirdOfDecember},
       [](MetaPath& game) {
         game.Relaunch();
         game.Do({"ready", "pause", "resume"});
       },
       "adventDate1",
       3.5,
       {{"ornaments", ornaments, 1, 1}}},
      {"TheAdventsSock",
       {"--service", "liveops=fail", "--now", ThirdOfDecember},
       [](MetaPath& game) { game.HangOrnaments(6); },
       "sock_1/buttonClaim",
       0.5,
       {{"mark", count("av_ms_checkpoint_sock_1"), 1, 1},
        {"keys", count("currency_key"), 5, 5},
        {"hints", count("powerupsHint"), 1, 1}}},
      {"TheAdventsGiftBox",
       {"--service", "liveops=fail", "--now", ThirdOfDecember},
       [](MetaPath& game) { game.HangOrnaments(24); },
       "gift_1/buttonClaim",
       0.5,
       {{"mark", count("av_ms_checkpoint_gift_1"), 1, 1},
        {"keys", count("currency_key"), 25, 25},
        {"hints", count("powerupsHint"), 3, 3}}},
      // The free prize's claim goes through the shared reward popup, which claims as it shows.
      {"TheFreePrize",
       {},
       toTheFreePrize,
       "popUpClaimButton",
       1,
       {{"keys", count("currency_key"), 5, 5},
        {"hints", count("powerupsHint"), 1, 1},
        {"mark", count("freeprize_claimedtier1"), 1, 1}}},
      // Doubled for a video, the same claim is paid within the video's own grant.
      {"TheFreePrizeDoubledForAVideo",
       {},
       toTheFreePrize,
       "popUpClaimX2Button",
       5,
       {{"keys", count("currency_key"), 10, 10},
        {"hints", count("powerupsHint"), 2, 2},
        {"mark", count("freeprize_claimedtier1"), 1, 1}}},
      // Packs that a prize owes are given as the menu opens, one grant each.
      {"OwedCardPacks",
       {},
       [](MetaPath& game) {
         game.Relaunch();
         game.Do({"ready", "tap buttonHome", "step 1", "ready", "step 2",
                  "set freeprize_owed_packs SM"});
       },
       nullptr,
       3,
       {{"owed",
         [](MetaPath& game) {
           return static_cast<int64_t>(game.Get("freeprize_owed_packs").value_or("").size());
         },
         -1, -1},
        {"cards", cards, 1, 5}}},
      // A new player idle on the first page with no power-ups is offered two hints, once.
      {"TheStuckPlayersHints",
       {},
       [](MetaPath& game) {
         game.Launch();
         game.Do({"ready", "place 10", "set powerupsHint 0", "set powerupsCompass 0", "step 11",
                  "await buttonGet"});
       },
       "buttonGet",
       2,
       {{"hints", count("powerupsHint"), 2, 2},
        {"mark", count("PrefsHasShownGettingStuckPopup"), 1, 1}}},
      {"TheSmallCardPackForAVideo",
       {},
       [](MetaPath& game) {
         game.Relaunch();
         game.Do({"ready", "tap buttonHome", "step 1", "ready", "step 1",
                  "tap shopPageTabIndicator", "step 1"});
       },
       "commonGachaCardPack/buttonPurchase",
       6,
       {{"videos", count("prefs_small_pack_rv_count"), 1, 1}, {"cards", cards, 1, 5}}},
  };
  return paths;
}

// What the tap gives is on disk with its mark and its price, or none of them is: a kill in any
// step of the save leaves it wholly done or undone, and input that ends after the goods have shown
// keeps them.
TEST_P(MetaPath, KeepsItsGoodsMarkAndPriceTogether) {
  const Path& path = Followed();
  const std::string trouble = std::get<1>(GetParam());
  path.reach(*this);
  Do({"pause", "resume"});
  const std::vector<int64_t> before = Read();

  if (!path.tap) {
    Kill();
    Relaunch();
  }
  if (trouble != "end") Do("service disk " + trouble);
  bool lives = true;
  for (const std::string& command : {path.tap ? fmt::format("tap {}", path.tap) : "ready",
                                     fmt::format("step {}", path.seconds)}) {
    lives = lives && Try(command)["ok"].Bool();
  }
  lives ? Kill() : static_cast<void>(Reap());
  Relaunch();
  Do("step 0.5");
  const std::vector<int64_t> after = Read();
  SCOPED_TRACE(fmt::format("before {}, after {}", fmt::join(before, " "), fmt::join(after, " ")));

  bool anyGiven = false;
  bool anyKept = false;
  for (size_t index = 0; index < before.size(); ++index) {
    const Watched& watched = path.watched[index];
    const int64_t moved = after[index] - before[index];
    if (moved == 0) {
      anyKept = true;
    } else {
      anyGiven = true;
      EXPECT_TRUE(moved >= watched.least && moved <= watched.most)
          << watched.name << " moved by " << moved << ", not once";
    }
  }
  EXPECT_FALSE(anyGiven && anyKept) << "the goods, their mark and their price are saved together";
  // A save writes the save file in its first four steps and the backup in the next four. The first
  // save after the tap holds what it gave: a kill once the save file is in place keeps it, and so
  // does input that ends once the goods have shown.
  const bool isSaveFileWritten = trouble == "end" || trouble >= "kill:5";
  EXPECT_EQ(anyGiven, isSaveFileWritten) << (lives ? "the game lived" : "the game died");
}

INSTANTIATE_TEST_SUITE_P(Paths, MetaPath,
                         testing::Combine(testing::Range<size_t>(0, MetaPath::Paths().size()),
                                          testing::Values("kill:1", "kill:2", "kill:3", "kill:4",
                                                          "kill:5", "kill:6", "kill:7", "kill:8",
                                                          "end")),
                         [](const testing::TestParamInfo<MetaPath::ParamType>& info) {
                           std::string trouble = std::get<1>(info.param);
                           std::erase(trouble, ':');
                           return std::string(MetaPath::Paths().at(std::get<0>(info.param)).name) +
                                  "_" + trouble;
                         });

}  // namespace
}  // namespace peel
