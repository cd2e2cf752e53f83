/*
 * Checks how level metadata is found, how chained chapters map level numbers, where stage files
 * come from, and when a level counts as completed. The tests put content files and saved boards in
 * place through the fixture's helpers, then ask LevelMode, Chapter, Level and UserData for the
 * outcome. Content and saved state are separate inputs: a mode may need both a metadata file and a
 * board before it can judge completion. Several tests read SecurePrefs directly, which pins the
 * key names that existing saves depend on.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/levels/level.h"
#include "support/player_test.h"

namespace peel {
namespace {

using testing::ElementsAre;

/// A player whose content folder holds only what the test writes.
class LevelsTest : public PlayerTest {
 protected:
  void WriteContent(std::string_view name, std::string_view bytes) {
    content.Write(content.ContentPath(name), bytes);
  }

  // The nested ids 1 and 2 and the tournament count of 2 are fixed, so a test varies just the
  // total.
  void WriteMetadata(const LevelMode& mode, int level, std::string_view variant, int stickerCount) {
    LevelMetadata metadata;
    metadata.stickerCount = stickerCount;
    metadata.tournamentStickerCount = 2;
    metadata.nestedStickers = {1, 2};
    WriteContent(mode.MetadataFile(level, variant), ToJson(metadata));
  }

  static void SavePlaced(const LevelMode& mode, int level, std::vector<int> stickers) {
    LevelInfo info;
    info.placedStickers = std::move(stickers);
    UserData::SaveLevel(mode, level, info);
  }

  // Levels 1 to 10 belong to the first link and 11 to 30 to the second, so the chain spans 30
  // levels.
  static Chapter TwoLinks(bool repeatable) {
    auto chapter =
        FromJson<Chapter>(R"({"levelType":"Main","levelCount":10,"next":{"levelCount":20}})");
    chapter.repeatable = repeatable;
    return chapter;
  }

  Files content{{folder.Path("content"), folder.Path("data")}};
};

TEST_F(LevelsTest, MetadataFallsBackFromTheVariantAndRefusesBadValues) {
  WriteMetadata(LevelMode::Normal, 3, "", 7);
  // No _b file exists here, so the lookup falls back to the plain file of level 3.
  EXPECT_EQ(LevelMode::Normal.LoadMetadata(3, "_b")->stickerCount, 7);
  EXPECT_EQ(LevelMode::Normal.LoadMetadata(3)->LevelMode(), &LevelMode::Normal);
  EXPECT_EQ(LevelMode::Normal.LoadMetadata(0), nullptr);
  EXPECT_EQ(LevelMode::FindById("Main"), nullptr);

  // A file that is present but holds a refused value throws, whereas a missing one gives null as
  // above.
  WriteContent("Metadata/Vips/level_1.json", R"({"levelEventType":15})");
  EXPECT_THROW(LevelMode::Vip.LoadMetadata(1), DataError);
}

TEST_F(LevelsTest, ARepeatableChainWrapsAndAnotherEnds) {
  const Chapter ring = TwoLinks(true);
  EXPECT_EQ(ring.GetRepeatedLevel(30), 30);
  EXPECT_EQ(ring.GetRepeatedLevel(31), 1);
  // Level 40 wraps to 40 - 30 = 10, the last of the first link, and 41 wraps to 11, the first of
  // the second.
  EXPECT_EQ(ring.GetChapterByLevel(40), &ring);
  EXPECT_EQ(ring.GetChapterByLevel(41), ring.next.get());
  // Chapter indexes start at 0, so 5 in a ring of two links gives 5 % 2 = 1, the second link.
  EXPECT_EQ(ring.GetChapter(5), ring.next.get());
  EXPECT_EQ(Chapter().GetRepeatedLevel(4), 4);

  const Chapter line = TwoLinks(false);
  EXPECT_EQ(line.GetChapter(5), nullptr);
  EXPECT_TRUE(HasLogged("ends and cannot access chapter 5"));
  EXPECT_EQ(line.GetChapterByLevel(31), nullptr);
  EXPECT_EQ(line.FindChapterIndex(line.next.get()), 1);
  EXPECT_EQ(line.FindChapterIndex(&ring), -1);
  // An index one past the last chapter is still valid and gives the whole length, 10 + 20. Beyond
  // that the answer is -1.
  EXPECT_EQ(line.GetTotalLevelsBeforeChapter(2), 30);
  EXPECT_EQ(line.GetTotalLevelsBeforeChapter(3), -1);
}

TEST_F(LevelsTest, TheChapterTableLeadsToStageFiles) {
  ChapterTable table;
  EXPECT_THROW(table.AssignToModes(), DataError);
  for (const LevelMode* mode : LevelMode::All)
    table.modes.push_back({mode->ToString(), TwoLinks(true)});
  WriteContent(ChapterTable::File, ToJson(table));
  WriteContent("Levels/Main/level_1_b.txt", "variant");
  WriteContent("Levels/Main/level_2.txt", "plain");

  ChapterTable::Load().AssignToModes();
  // The folder follows the chapter's levelType, not the mode, so Member reads from Levels/Main.
  // Level 31 wraps to 1 and finds its variant, while level 2 has just the plain file.
  const Chapter& chapter = LevelMode::Member.Chapter();
  EXPECT_EQ(chapter.GetLevel(31, "_b"), "variant");
  EXPECT_EQ(chapter.GetLevel(2, "_b"), "plain");
  EXPECT_THROW(chapter.GetLevel(3), FileError);
}

TEST_F(LevelsTest, OnlyAFirstCompletionGainsAndUnlocks) {
  std::vector<std::string> raised;
  Level::OnGainScore.Connect(
      &scene, [&](auto, float gain) { raised.push_back(fmt::format("gain {}", gain)); });
  Level::OnUnlockLevel.Connect(
      &scene, [&](auto, int64_t level) { raised.push_back(fmt::format("unlock {}", level)); });
  Level::OnComplete.Connect(&scene, [&](auto...) { raised.emplace_back("complete"); });
  Level::Complete("main", 5, 1, 0);
  Level::Complete("main", 5, 1, 0);
  Level::Complete("custom", "2025", 3, 1, 0);
  // Main level 5 is completed twice, yet the gain and the unlock of 5 + 1 appear once.
  EXPECT_THAT(raised, ElementsAre("gain 1", "unlock 6", "complete", "complete"));
  // The score key carries the season, but the completed mark below it does not.
  EXPECT_EQ(SecurePrefs::GetString("level_custom_2025_3"), "1");
  EXPECT_EQ(SecurePrefs::GetInt("level_custom_completed"), 3);

  Level::Complete("main", 3, 1, 0);
  Level::Reset("main");
  EXPECT_EQ(Level::GetScore("main", 5), 0);
  // Completing level 3 after 5 does not lower the mark, and the reset that cleared the score
  // leaves it alone.
  EXPECT_EQ(Level::GetCompletedLevels("main"), 5);
  EXPECT_EQ(Level::GetSelected("premium"), 1);
  EXPECT_EQ(SecurePrefs::GetInt("level_premium"), 1);
}

TEST_F(LevelsTest, BoardsAreSavedUnderTheirKeys) {
  UserData::SaveLevelWinter("2023", {1}, {}, 1);
  UserData::SaveLevelWinter("2024", {2}, {}, 1);
  UserData::SaveLevelEvent(LevelMode::Custom, 3, "2024", {3}, {}, {}, 1);
  UserData::SaveLevelTree({4}, {}, {}, {}, 1);
  SavePlaced(LevelMode::Building, 8, {5});
  SavePlaced(LevelMode::Member, 9, {6});
  int sticker = 0;
  // The keys stand in the order of the saves above, and each board holds its own number from 1 to
  // 6, so a swapped or shared key shows up as a wrong sticker. The 2023 winter board has no season
  // suffix, and the building key omits its level.
  for (const char* key :
       {"custom_world_info_2", "custom_world_info_22024", "custom_world_info_32024",
        "custom_world_info_1", "building_world_info_", "member_only_world_info_9"}) {
    EXPECT_THAT(SecurePrefs::GetJson<LevelInfo>(key).placedStickers, ElementsAre(++sticker)) << key;
  }
}

TEST_F(LevelsTest, CompletionFollowsTheModeAndTheSwitches) {
  const LevelMode& normal = LevelMode::Normal;
  // Stickers 0 and 3 are on the main page, 1 and 2 on a nested one.
  WriteMetadata(normal, 1, "", 4);
  WriteMetadata(normal, 1, "_b", 5);
  EXPECT_FALSE(UserData::IsLevelCompleted(normal, 1));
  SavePlaced(normal, 1, {0, 1, 2, 3});
  EXPECT_TRUE(UserData::IsLevelCompleted(normal, 1));
  EXPECT_FALSE(UserData::IsLevelCompleted(normal, 1, false, /*isCatLevelEnabled=*/true));

  UserData::Hooks().isWeeklyLeaderboardEnabled = [] { return true; };
  // Under the weekly rule two main page stickers are needed. Three are placed here, but 1 and 2
  // are nested, which leaves one; 0 and 3 below are enough.
  SavePlaced(normal, 1, {0, 1, 2});
  EXPECT_FALSE(UserData::IsLevelCompleted(normal, 1));
  SavePlaced(normal, 1, {0, 3});
  EXPECT_TRUE(UserData::IsLevelCompleted(normal, 1));
  // Without metadata the question cannot be answered, so it throws instead of returning false.
  EXPECT_THROW(UserData::IsLevelCompleted(normal, 2), std::runtime_error);

  // Daily levels have no metadata in this test: a saved board does not complete one, but
  // Level::Complete does.
  SavePlaced(LevelMode::Daily, 20000, {0, 1, 2});
  EXPECT_FALSE(UserData::IsLevelCompleted(LevelMode::Daily, 20000));
  Level::Complete(LevelMode::Daily, 20001, 1, 0);
  EXPECT_TRUE(UserData::IsLevelCompleted(LevelMode::Daily, 20001));
}

TEST_F(LevelsTest, OnlyTheStickersOfTheBookCountTowardsCompletion) {
  // Four stickers to place, 1 and 2 on a nested page; a build sticker would come after them, as 4.
  WriteMetadata(LevelMode::Normal, 1, "", 4);
  struct Case {
    std::vector<int> placed;
    bool isWeekly;
  };
  // Every list is as long as its rule asks, four normally and two for the weekly rule, but holds
  // an id outside 0 to 3. Comparing lengths alone would accept them all.
  for (const auto& [placed, isWeekly] : std::vector<Case>{
           {{0, 1, 2, 99}, false}, {{4, 5, 6, 7}, false}, {{0, 4}, true}, {{3, 99}, true}}) {
    SCOPED_TRACE(testing::PrintToString(placed));
    SavePlaced(LevelMode::Normal, 1, placed);
    EXPECT_FALSE(UserData::IsLevelCompleted(LevelMode::Normal, 1, isWeekly));
  }
}

TEST_F(LevelsTest, NormalProgressStopsAtAGapAndAtTheFirstChaptersEnd) {
  LevelMode::Normal.AssignChapter(TwoLinks(false));
  for (int level : {1, 2, 4, 11}) Level::Complete(LevelMode::Normal, level, 1, 0);
  // Level 3 is missing, so the unbroken run ends at 2. The total still counts 1, 2 and 4, but not
  // 11, which lies past the first link's 10 levels.
  EXPECT_EQ(UserData::HighestCompletedNormalLevel(), 2);
  EXPECT_EQ(UserData::TotalCompletedNormalLevel(), 3);
}

}  // namespace
}  // namespace peel
