/*
 * Tests which levels are chosen for download and how a chosen bundle is fetched, kept and deleted.
 * The planning rules append level numbers to a list and are tested without a transfer. The bundle
 * tests run the download routine against a test service, whose journal is counted to tell a real
 * transfer from a bundle already on the device.
 */
#include <numeric>

#include <gmock/gmock.h>

#include "core/levels/level.h"
#include "core/save/remote_vars.h"
#include "platform/bundle.h"
#include "puzzle/downloads/download_plan.h"
#include "puzzle/downloads/level_bundles.h"
#include "support/online_test.h"

namespace peel {
namespace {

using testing::ElementsAre;

/// What one of the plan's rules adds to an empty list.
template <class Rule, class... Arguments>
std::vector<int> Listed(Rule rule, const Arguments&... arguments) {
  // The rules take their output list as the last argument, after their own inputs.
  std::vector<int> levels;
  rule(arguments..., levels);
  return levels;
}

/// Every mode has 20 levels. Only Normal 6 and VIP 1 have metadata, and only the first a bundle.
class DownloadsTest : public OnlineTest {
 protected:
  DownloadsTest() {
    for (const LevelMode* mode : LevelMode::All) mode->AssignChapter({.levelCount = 20});
    files.Write(content.ContentPath(LevelMode::Normal.MetadataFile(6)),
                ToJson(LevelMetadata{.levelNumber = 6, .remoteTemplateName = "farm"}));
    files.Write(content.ContentPath(LevelMode::Vip.MetadataFile(1)),
                ToJson(LevelMetadata{.levelNumber = 1, .minRvCount = 1}));
    files.Write(content.ContentPath("bundles/Items/farm.bundle"), Bundle().Serialize());
    LevelBundles::RegisterVersionVariables();
  }

  // Runs one download to its end, whether it succeeds or fails; the caller checks which. Progress
  // must still be 0 right after the start, and nothing may be left running after a second.
  void Download(LevelBundles& bundles) {
    Routines::Get().Start(bundles, bundles.Download(&LevelMode::Normal, 6));
    EXPECT_EQ(bundles.Progress(LevelMode::Normal, 6), 0);
    RunSeconds(1);
    EXPECT_EQ(bundles.RunningCount(), 0);
  }
  // The journal covers the whole test, so the count grows across several LevelBundles objects.
  size_t Transfers() { return Journaled("bundles", "download").size(); }

  Files content{{.content = folder.Path("content"), .data = folder.Path("device")}};
};

TEST_F(DownloadsTest, TheWindowRunsALittleAheadOfThePlayer) {
  // At level 7 the Normal window reaches one level back and two ahead, while Vip at level 1
  // reaches five ahead. Custom adds nothing, and Collection at 19 stops at the chapter's last
  // level, 20.
  EXPECT_THAT(Listed(AddLevelsInWindow, LevelMode::Normal, 7), ElementsAre(6, 7, 8, 9));
  EXPECT_THAT(Listed(AddLevelsInWindow, LevelMode::Vip, 1), ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_THAT(Listed(AddLevelsInWindow, LevelMode::Custom, 1), ElementsAre());
  EXPECT_EQ(Listed(AddLevelsInWindow, LevelMode::Collection, 19).back(), 20);
}

TEST_F(DownloadsTest, TheLinearOrderTakesNearAndTouchedBooks) {
  // Positions: Normal 1, Normal 2, Premium 7, Hard 3, Normal 4, Normal 5, Premium 8, Hard 6, ...
  const LinearOrder order{
      3, {4, 8}, {{7, 3}, {8, 7}}, [](int level) { return level + (level >= 3) + (level >= 6); }};
  // The function puts level 4 at 4 + 1 + 0 = 5 and level 5 at 6. Positions up to 5 are near
  // enough, so Normal 4 is in and Normal 5 out; Premium 7 at position 3 is in and Premium 8 at 7
  // is out.
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Normal, order), ElementsAre(1, 2, 4));
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Hard, order), ElementsAre(3));
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Premium, order), ElementsAre(7));

  // A saved sticker, a completion and an unlock each bring in a level that lies beyond the near
  // positions.
  UserData::SaveLevel(LevelMode::Normal, 12, {.placedStickers = {0}});
  Level::Complete(LevelMode::Hard, 6, 1, 0);
  UserData::UnlockPremiumLevel(8);
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Normal, order), ElementsAre(1, 2, 4, 12));
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Hard, order), ElementsAre(3, 6));
  EXPECT_THAT(Listed(AddLevelsInLinearOrder, LevelMode::Premium, order), ElementsAre(7, 8));
}

TEST_F(DownloadsTest, ALockedMonthIsFetchedOnlyUpToItsLastOpenDay) {
  DailyCalendar calendar{DateTime::FromDate(2026, 3, 10), false, 302,
                         [](DateTime day) { return day.Month() * 100 + day.Day(); }};
  // Levels are numbered month * 100 + day, so the list is 301 and 302, then 201 to 228 for the
  // whole of February. Unlocking March makes it 31 + 28.
  std::vector<int> expected(2 + 28);
  std::iota(expected.begin(), expected.begin() + 2, 301);
  std::iota(expected.begin() + 2, expected.end(), 201);
  EXPECT_EQ(Listed(AddLevelsOfCalendar, calendar), expected);
  calendar.isThisMonthUnlocked = true;
  EXPECT_EQ(Listed(AddLevelsOfCalendar, calendar).size(), 31u + 28);
}

TEST_F(DownloadsTest, LockedBooksWaitForTheirUnlock) {
  EXPECT_TRUE(IsEntitledToDownload(LevelMode::Premium, 1, true));
  // A lambda, so that the same three questions are asked again after the unlocks.
  const auto entitled = [] {
    return std::tuple(IsEntitledToDownload(LevelMode::Premium, 1, false),
                      IsEntitledToDownload(LevelMode::Member, 1, false),
                      IsEntitledToDownload(LevelMode::Vip, 1, false));
  };
  EXPECT_EQ(entitled(), std::tuple(false, false, false));
  UserData::UnlockPremiumLevel_Subs(1, true);
  UserData::UnlockMemberOnlyLevel(1);
  // The metadata written by the fixture asks for a count of 1, so a single increase is enough.
  UserData::IncreaseVipWatchRvCount(1);
  EXPECT_EQ(entitled(), std::tuple(true, true, true));
}

TEST_F(DownloadsTest, ABundleIsFetchedOnceForEachVersion) {
  LevelBundles bundles;
  services->SetMode("bundles", "fail");
  Download(bundles);
  EXPECT_FALSE(bundles.IsCompleted(LevelMode::Normal, 6));
  EXPECT_TRUE(HasLogged("Failed to get download size for bundle farm"));

  services->SetMode("bundles", "ok");
  // The same object tries again, so a failed attempt must not block a later one.
  Download(bundles);
  EXPECT_FALSE(bundles.NeedsDownload(LevelMode::Normal, 6));

  // A new object knows only what was stored. It must find the bundle complete, and the count of
  // transfers stays at 1.
  LevelBundles nextLaunch;
  Download(nextLaunch);
  EXPECT_TRUE(nextLaunch.IsCompleted(LevelMode::Normal, 6));
  EXPECT_EQ(Transfers(), 1u);

  // A newer remote version makes the stored bundle out of date; the version is stored after the
  // second transfer.
  RemoteVars::ForceSet("bv_farm", 3);
  EXPECT_TRUE(nextLaunch.NeedsDownload(LevelMode::Normal, 6));
  Download(nextLaunch);
  EXPECT_EQ(Transfers(), 2u);
  EXPECT_EQ(SecurePrefs::GetInt("bundle_version_farm"), 3);

  Routines::Get().Start(nextLaunch, nextLaunch.Delete(&LevelMode::Normal, 6));
  // No frame has run since the start, so the deletion must take effect at once.
  EXPECT_FALSE(nextLaunch.IsCompleted(LevelMode::Normal, 6));
  Download(nextLaunch);
  EXPECT_EQ(Transfers(), 3u);
}

}  // namespace
}  // namespace peel
