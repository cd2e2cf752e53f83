#include <fmt/format.h>
#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

using testing::HasSubstr;

/// Where a damaged record comes from: the phone's own save, or the cloud copy that a reinstall
/// restores.
enum class Source { Device, Cloud };

class BadRecords : public Journey, public testing::WithParamInterface<Source> {
 protected:
  /// A first session that places three stickers of the first book, then saves with `value` under
  /// `key`, as a damaged save would hold it. The game is then gone; a cloud copy replaces the
  /// phone.
  void SaveDamaged(std::string_view key, std::string_view value) { SaveDamaged({{key, value}}); }
  void SaveDamaged(std::initializer_list<std::pair<std::string_view, std::string_view>> entries) {
    Launch();
    Do({"ready", "place 3"});
    for (const auto& [key, value] : entries) Do(fmt::format("set {} {}", key, value));
    Do("pause");
    Kill();
    if (GetParam() == Source::Cloud) {
      files.Write(folder.Path("remote/savedata"), files.Read(DevicePath("save.dat")));
      files.Remove(DevicePath());
    }
  }

  std::vector<std::string> CriticalErrors() {
    std::vector<std::string> messages;
    for (const JsonReader& line : Journal("analytics", "error")) {
      if (line["data"]["type"].Text() != "Critical") continue;
      messages.push_back(line["data"]["message"].Text());
    }
    return messages;
  }
};

TEST_P(BadRecords, AnUnreadableRecordIsDroppedAndEverythingElseLoads) {
  SaveDamaged("world_info_2", R"({"placedStickers":[0,1,"x"]})");
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  EXPECT_THAT(CriticalErrors(), testing::Contains(HasSubstr("world_info_2")));
  EXPECT_FALSE(Get("world_info_2"));
  EXPECT_EQ(Get("currency_key"), "25");
  EXPECT_EQ(Do({"open main 1", "ready", "level"})["placed"].Int(), 3);
  EXPECT_EQ(Do({"open main 2", "ready", "level"})["placed"].Int(), 0);

  // Reported once: the next save leaves the record out.
  Do("pause");
  const size_t reported = CriticalErrors().size();
  Launch();
  Do("ready");
  EXPECT_EQ(CriticalErrors().size(), reported);
}

TEST_P(BadRecords, AnUnreadableValueIsDroppedAndEverythingElseLoads) {
  // One of each kind: a 64-bit balance, an arbitrary-precision one, a 32-bit count too large for
  // it, a flag, a level's score and a number kept for a remote variable.
  const std::pair<std::string_view, std::string_view> damaged[] = {
      {"currency_key", "lots"}, {"currency_money", "12ab"}, {"powerupsHint", "2147483648"},
      {"mute", "perhaps"},      {"level_main_1", "x"},      {"RemoteVarsV2_interOpenTimer", "soon"},
  };
  SaveDamaged({damaged[0], damaged[1], damaged[2], damaged[3], damaged[4], damaged[5]});
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  EXPECT_EQ(Do({"open main 1", "ready", "level"})["placed"].Int(), 3);

  // A restored copy's remote variables are read at the next launch, which drops that value.
  Do("pause");
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  for (const auto& [key, value] : damaged) {
    SCOPED_TRACE(key);
    EXPECT_THAT(CriticalErrors(), testing::Contains(HasSubstr(fmt::format("{}:", key))));
    EXPECT_NE(Get(key), std::string(value));
  }

  // Each is reported once: the game goes on from the default.
  Do("pause");
  const size_t reported = CriticalErrors().size();
  Launch();
  Do("ready");
  EXPECT_EQ(CriticalErrors().size(), reported);
}

// A switch that live-ops can change, kept as a word rather than a number, while live-ops cannot
// answer to overwrite it: the menu and the level read it as its default.
TEST_P(BadRecords, ASwitchKeptAsAWordIsReadAsItsDefault) {
  SaveDamaged({{"RemoteVarsV2_premiumEnabled", "lots"}, {"RemoteVarsV2_bookmarkEnabled", "lots"}});
  // A restored copy's remote variables are read at the launch after it.
  for (int launch = 0; launch < 2; ++launch) {
    Launch({"--service", "liveops=fail", "--service", "remoteconfig=fail"});
    EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
    EXPECT_EQ(Do({"open main 1", "ready", "level"})["placed"].Int(), 3);
    Do("pause");
  }
  for (const char* id : {"premiumEnabled", "bookmarkEnabled"}) {
    EXPECT_THAT(CriticalErrors(), testing::Contains(HasSubstr(fmt::format("{}:", id)))) << id;
    EXPECT_NE(Get(fmt::format("RemoteVarsV2_{}", id)), "lots") << id;
  }
}

TEST_P(BadRecords, ABoardThatListsOneStickerManyTimesCountsItOnce) {
  std::string placed = "0";
  for (int more = 1; more < 31; ++more) placed += ",0";
  SaveDamaged("world_info_3", R"({"placedStickers":[)" + placed + "]}");
  Launch();
  Do("ready");
  const auto money = Get("currency_money");

  const JsonReader level = Do({"open main 3", "ready", "step 3", "level"});
  ASSERT_LE(level["total"].Int(), 31);
  EXPECT_EQ(level["placed"].Int(), 1);
  EXPECT_FALSE(level["finished"].Bool());
  EXPECT_FALSE(Get("level_main_3"));
  EXPECT_EQ(Get("currency_money"), money);
}

INSTANTIATE_TEST_SUITE_P(, BadRecords, testing::Values(Source::Device, Source::Cloud),
                         [](const auto& source) {
                           return source.param == Source::Device ? "FromTheDevice"
                                                                 : "FromARestoredCloudCopy";
                         });

/// A board that lists stickers that its book does not have. Level 3 has 30 stickers to place; level
/// 10 has 54, and after them a build sticker (index 54) that stands on the page from the start.
struct ForeignStickers {
  std::string name;
  int level;
  std::vector<int> placed;
  int restored;  ///< The stickers of the book among them.
  int total;
};

void PrintTo(const ForeignStickers& board, std::ostream* out) { *out << board.name; }

std::vector<int> Stickers(int from, int to) {
  std::vector<int> stickers;
  for (int sticker = from; sticker < to; ++sticker) stickers.push_back(sticker);
  return stickers;
}

std::vector<int> operator+(std::vector<int> stickers, const std::vector<int>& more) {
  stickers.insert(stickers.end(), more.begin(), more.end());
  return stickers;
}

class SavedBoards : public Journey {
 protected:
  /// A player of the classic menus who finished the first nine books but this one, and left this
  /// board.
  void SaveBoard(int level, const std::vector<int>& placed) {
    std::string list;
    for (const int sticker : placed) list += (list.empty() ? "" : ",") + std::to_string(sticker);
    Launch({"--config", Preset("classic")});
    Do("ready");
    for (int done = 1; done < 10; ++done) {
      if (done != level) Do(fmt::format("set level_main_{} 1", done));
    }
    Do(fmt::format("set world_info_{} {{\"placedStickers\":[{}]}}", level, list));
    Do("pause");
    Kill();
  }

  void LaunchIntoMenu() {
    Launch({"--config", Preset("classic")});
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
  }
};

class BoardsWithForeignStickers : public SavedBoards,
                                  public testing::WithParamInterface<ForeignStickers> {};

TEST_P(BoardsWithForeignStickers, CountOnlyTheStickersOfTheBook) {
  const ForeignStickers& board = GetParam();
  SaveBoard(board.level, board.placed);
  LaunchIntoMenu();
  const auto money = Get("currency_money");

  // The progress page lists the book with its own stickers only, and plays it on a tap.
  Do({"tap progressModePageTabIndicator", "step 1"});
  const bool isListed = board.restored > 0;
  if (isListed) EXPECT_TRUE(ShowsText(fmt::format("{}/{}", board.restored, board.total)));
  EXPECT_EQ(Try(fmt::format("tap pageProgressMode/book_main_{}", board.level))["ok"].Bool(),
            isListed);
  if (!isListed) Do(fmt::format("open main {}", board.level));

  const JsonReader level = Do({"ready", "step 3", "level"});
  EXPECT_EQ(level["placed"].Int(), board.restored);
  EXPECT_EQ(level["total"].Int(), board.total);
  EXPECT_FALSE(level["finished"].Bool());
  EXPECT_FALSE(Get(fmt::format("level_main_{}", board.level)));
  EXPECT_EQ(Get("currency_money"), money);
}

INSTANTIATE_TEST_SUITE_P(
    , BoardsWithForeignStickers,
    testing::Values(ForeignStickers{"OnePastTheEnd", 3, Stickers(0, 29) + std::vector{99}, 29, 30},
                    ForeignStickers{"OnlyPastTheEnd", 3, {30, 99}, 0, 30},
                    ForeignStickers{"TheBuildStickerForARealOne", 10,
                                    Stickers(0, 53) + std::vector{54}, 53, 54}),
    [](const auto& board) { return board.param.name; });

TEST_F(SavedBoards, ABoardWithAllItsStickersCountsCompleteBesideABuildSticker) {
  SaveBoard(10, Stickers(0, 54));
  LaunchIntoMenu();
  const JsonReader level = Do({"open main 10", "ready", "step 3", "level"});
  EXPECT_EQ(level["placed"].Int(), 54);
  EXPECT_TRUE(level["finished"].Bool());
  // Left between the last sticker and the win: the win comes when the book opens.
  EXPECT_EQ(Get("level_main_10"), "1");
}

}  // namespace
}  // namespace peel
