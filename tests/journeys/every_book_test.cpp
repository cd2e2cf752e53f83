#include <algorithm>
#include <filesystem>

#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

struct Play {
  std::string modeId;
  int number;
  bool dealsInGroups;
};

void PrintTo(const Play& play, std::ostream* out) {
  *out << fmt::format("{}_{}_{}", play.modeId, play.number,
                      play.dealsInGroups ? "groups" : "immediate");
}

/// Read from the baked shelf, so that a new book is played without being listed here.
std::vector<Play> EveryPlay() {
  const std::pair<std::string, std::string> Shelves[] = {
      {"main", "Normal"}, {"hard", "Hard"},     {"premium", "Premium"},       {"vip", "Vip"},
      {"daily", "Daily"}, {"member", "Member"}, {"collection", "Collection"},
  };
  std::vector<Play> plays;
  for (const auto& [modeId, folder] : Shelves) {
    const auto hasPage = [&folder = folder](int number) {
      return std::filesystem::exists(
          BuildPath(fmt::format("content/Levels/{}/level_{}.txt", folder, number)));
    };
    // The first is always tried, so that a shelf which went missing fails.
    for (int number = 1; number == 1 || hasPage(number); ++number) {
      plays.push_back({modeId, number, /*dealsInGroups=*/false});
      if (modeId != "daily") plays.push_back({modeId, number, /*dealsInGroups=*/true});
    }
  }
  return plays;
}

class EveryBook : public Journey, public testing::WithParamInterface<Play> {};

TEST_P(EveryBook, IsWonWithAFinger) {
  const Play& play = GetParam();
  Launch({"--var", play.dealsInGroups ? "spawnMode=0" : "spawnMode=1"});
  const JsonReader opened =
      Do({"ready", fmt::format("open {} {}", play.modeId, play.number), "ready", "level"});
  ASSERT_EQ(opened["mode"].Text(), play.modeId);
  ASSERT_EQ(opened["number"].Int(), play.number);
  ASSERT_EQ(opened["placed"].Int(), 0);

  // A popup may come over the result's button, so the win shows by its overlay.
  const JsonReader won = Do({"place all", "await resultOverlay", "level"});
  EXPECT_TRUE(won["finished"].Bool());
  EXPECT_EQ(won["placed"].Int(), opened["total"].Int());
  EXPECT_EQ(Journal("analytics", "mission_completed").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Shelf, EveryBook, testing::ValuesIn(EveryPlay()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace peel
