#include <algorithm>
#include <filesystem>
#include <span>

#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

/// Each shelf's mode and the folder of its pages.
constexpr std::pair<std::string_view, std::string_view> Shelves[] = {
    {"main", "Normal"}, {"hard", "Hard"},     {"premium", "Premium"},       {"vip", "Vip"},
    {"daily", "Daily"}, {"member", "Member"}, {"collection", "Collection"}, {"custom", "Custom"},
};

bool HasPage(std::string_view folder, int number) {
  return std::filesystem::exists(
      BuildPath(fmt::format("content/Levels/{}/level_{}.txt", folder, number)));
}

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
  std::vector<Play> plays;
  // An event's book is played in the scene of its event.
  for (const auto& [modeId, folder] : std::span(Shelves).first(std::size(Shelves) - 1)) {
    // The first is always tried, so that a shelf which went missing fails.
    for (int number = 1; number == 1 || HasPage(folder, number); ++number) {
      plays.push_back({std::string(modeId), number, /*dealsInGroups=*/false});
      if (modeId != "daily") plays.push_back({std::string(modeId), number, /*dealsInGroups=*/true});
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

// ---- The first view of every page

struct View {
  std::string_view modeId;
  std::string_view folder;
  std::string_view size;
  /// The event's books with live-ops' Summer on, whose own book hangs its milestone bar below the
  /// top bar.
  bool hasMilestones = false;
  /// Played as weekly tournament games, whose combo hangs below the top bar.
  bool isWeekly = false;
};

void PrintTo(const View& view, std::ostream* out) {
  *out << view.modeId
       << (view.hasMilestones ? "_milestones_"
           : view.isWeekly    ? "_weekly_"
                              : "_")
       << view.size;
}

std::vector<View> EveryView() {
  std::vector<View> views;
  for (const std::string_view size : {"540x960", "540x1200", "1280x800"}) {
    for (const auto& [modeId, folder] : Shelves) views.push_back({modeId, folder, size});
    views.push_back({"custom", "Custom", size, /*hasMilestones=*/true});
    views.push_back({"main", "Normal", size, /*hasMilestones=*/false, /*isWeekly=*/true});
  }
  return views;
}

class FirstView : public Journey, public testing::WithParamInterface<View> {};

TEST_P(FirstView, ShowsEveryOutlineAndNumberClearOfTheInterface) {
  const View& view = GetParam();
  // The lessons that open a page within the page glide to their sticker and zoom in on it, as far
  // as its size asks; they are taken as done.
  std::vector<std::string> options{"--size", std::string(view.size)};
  if (view.hasMilestones) options.insert(options.end(), {"--config", Preset("summer")});
  if (view.isWeekly) options.push_back("--weekly");
  Launch(options);
  Do({"ready", "set TutorialNestedBook True", "set TutorialBuildSticker True", "pause"});
  Launch(options);
  Do("ready");
  for (int number = 1; number == 1 || HasPage(view.folder, number); ++number) {
    SCOPED_TRACE(fmt::format("{} {}", view.modeId, number));
    Do(fmt::format("open {} {}", view.modeId, number));
    // Custom 1 is the advent tree, whose slots are the places for its ornaments.
    const std::string scene = Do("ready")["scene"].Text();
    const JsonReader level = Do("level");
    ASSERT_EQ(level["number"].Int(), number);
    const std::vector<JsonReader> slots = level["slots"].Items();
    EXPECT_FALSE(slots.empty()) << "the page shows no slot";
    const std::vector<JsonReader> controls = LevelControls();
    if (view.hasMilestones && scene == "GameSummer") {
      EXPECT_TRUE(std::ranges::any_of(controls, [](const JsonReader& widget) {
        return widget["path"].Text().find("rectEventProgressBarParent/") != std::string::npos;
      })) << "the milestone bar does not show";
    }
    const int width = std::stoi(std::string(view.size.substr(0, view.size.find('x'))));
    for (const JsonReader& slot : slots) {
      const std::vector<JsonReader> rect = slot["rect"].Items();
      EXPECT_TRUE(rect[0].Int() > 0 && rect[0].Int() + rect[2].Int() < width)
          << "slot " << slot["number"].Int() << " is cut by the screen's side";
      for (const JsonReader& control : controls) {
        EXPECT_FALSE(Meet(slot["rect"], control["rect"]))
            << "slot " << slot["number"].Int() << " meets " << control["path"].Text();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Shelf, FirstView, testing::ValuesIn(EveryView()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace peel
