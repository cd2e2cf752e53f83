/*
 * Feeds the bake one faulty book or city at a time and checks that it reports a single error,
 * worded to lead the writer to the file, line and sticker at fault. The two tables hold the cases
 * and a parameterized test runs through each, while faults that need several books or a second
 * bake have tests of their own. ElementsAre accepts exactly one error, so a case must be sound in
 * everything except the fault it shows.
 */
#include "tools/content_folder.h"

namespace peel::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The message is just a part of the error that must appear.
struct BadBook {
  const char* name;
  const char* file;
  const char* lines;  // They follow a title on line 1.
  const char* message;
};

// A sticker's line gives its art, the middle of its foot, and its width. A cow at 300 1260 thus
// stands below the page's edge at 1200, and one moved to 880 with a width of 200 reaches 980,
// beyond 900. The red square at 400 600 400 spans 200 to 600 both ways and hides a mouse at 400
// 500. The event book places 10 stickers, one short of the 11 it needs.
const BadBook BadBooks[] = {
    {"UnknownArt", "normal/1_a", "spotted-cow 300 300 200",
     "1_a.book:2: sticker 1 (spotted-cow): there is no art called \"spotted-cow\"; try cow"},
    {"MistypedExtra", "normal/1_a", "cow 300 300 200 flipp",
     "1_a.book:2: \"flipp\" is not an extra"},
    {"OffThePage", "normal/1_a", "cow 300 1260 200", "sticker 1 (cow): it does not stay within"},
    {"MovesOffThePage", "normal/1_a", "cow 300 300 200 moves=880,300", "(cow): it does not stay"},
    {"CoveredNumber", "normal/1_a", "mouse 400 500 100\nred-square 400 600 400",
     "sticker 1 (mouse): its number is covered by red-square"},
    {"NumberCoveredAfterAMove", "normal/1_a",
     "red-square 400 1100 400 moves=400,600\nmouse 400 500 100",
     "sticker 2 (mouse): its number is covered by red-square once moved"},
    {"NumberUnderARig", "normal/1_a",
     "cow 400 1100 200\n+ red-square 400 600 400\nmouse 400 500 100",
     "sticker 2 (mouse): its number is covered by what cow becomes"},
    {"NumberUnderALayer", "normal/1_a", "layer: front 1000\ncow 300 300 200", "covered by a layer"},
    {"TwinsWithoutNumbers", "daily/1_a", "cow 300 300 200\ncow 600 600 210",
     "sticker 2 (cow): without numbers it looks like the sticker on line 2"},
    {"RevealsAnEarlierSticker", "normal/1_a", "cow 300 300 200\npig 600 600 200 reveals=cow",
     "sticker 2 (pig): it can only reveal later stickers"},
    {"BuildStickerNotLast", "normal/1_a",
     "hut 300 300 200 build opens=room\npig 600 600 200\n[nested room]\ncat 300 300 200",
     "sticker 2 (pig): build stickers come last"},
    {"BuildStickerOpeningNothing", "normal/1_a", "cow 600 600 200\nhut 300 300 200 build",
     "1_a.book:3: sticker 2 (hut): a build sticker needs the page it opens, as opens="},
    {"TriggerAfterItsStickers", "normal/1_a",
     "[nested room]\ncat 300 300 200\n[main]\nhut 300 300 200 opens=room",
     "sticker 2 (hut): it must come before the stickers of the page it opens"},
    {"PageThatNothingOpens", "normal/1_a", "hut 300 300 200\n[nested room]\ncat 300 300 200",
     "1_a.book:3: exactly one sticker must open this page"},
    {"NestedDaily", "daily/1_a", "hut 300 300 200 opens=room\n[nested room]\ncat 300 300 200",
     "a Daily book has one plain page"},
    {"StripThatNeverOpens", "normal/1_a", "[strip room]\nunlock: 1\ncat 300 300 200",
     "1_a.book:2: unlock: may be at most 0"},
    {"StickerOutsideTheStrips", "normal/1_a", "cow 700 900 200\n[strip room]\ncat 300 300 200",
     "sticker 1 (cow): in a comic, every sticker belongs to a strip"},
    {"PremiumWithoutAPrice", "premium/1_a", "cow 300 300 200", "needs keys: and purchase:"},
    {"NormalWithoutAPage", "normal/1_a", "emblem: cow #fff", "needs a page with stickers"},
    {"GapInTheNumbers", "normal/2_a", "cow 300 300 200", "2_a.book: normal number 1 is missing"},
    {"PhotoWithoutACollection", "normal/1_a", "photo: 300 300 400\ncow 300 300 200",
     "need 0 photos, and the Normal books hold 1"},
    {"EventBookWithTooFewStickers", "custom/1_a",
     "event: summer\n"
     "cow 150 300 100\ncow 350 300 100\ncow 550 300 100\ncow 750 300 100\n"
     "cow 150 600 100\ncow 350 600 100\ncow 550 600 100\ncow 750 600 100\n"
     "cow 150 900 100\ncow 350 900 100",
     "an event book needs at least 11 stickers to place"},
    {"CollectionWithoutPhotos", "collection/1_a", "cow 300 300 200", "need 4 photos"},
    {"AdventTreeOfTooFewStickers", "custom/1_a", "event: advent\ncow 300 300 200",
     "the advent tree is one page of 50 stickers"},
};

class RefusalTest : public testing::TestWithParam<BadBook> {};

TEST_P(RefusalTest, NamesTheFileAndTheSticker) {
  const BadBook& book = GetParam();
  const ContentFolder content;
  content.WriteBook(book.file, fmt::format("title: A\n{}\n", book.lines));
  // Many cases open a page called room. Its drawing is there for all of them, so that a missing
  // file does not add a second error.
  content.WriteDrawing(fmt::format("books/{}.room.svg", book.file), 500, 500);
  // The layer's rectangle covers 0 to 600 across and 0 to 400 down, which includes the cow at
  // 300,300 in the layer case.
  content.WriteDrawing(fmt::format("books/{}.front.svg", book.file), 900, 1200,
                       R"(<rect width="600" height="400"/>)");
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr(book.message)));
  // A refused book must not leave a template behind.
  EXPECT_FALSE(content.HasBaked("Items/A.json"));
}

// The cases are named after their first field, so a failure shows which fault went unnoticed
// instead of a bare index.
INSTANTIATE_TEST_SUITE_P(BadBooks, RefusalTest, testing::ValuesIn(BadBooks),
                         [](const auto& info) { return info.param.name; });

// A city of `buildings` of `levels` each, on a page of 2000 by 1400. `lastLevel` replaces the last
// line of the last building, and `settings` the frames.
std::string CityBook(int buildings, int levels, std::string_view lastLevel = "",
                     std::string_view settings =
                         "portrait: 450 0 1100 1400\n"
                         "landscape: 0 200 2000 1200") {
  std::string text = fmt::format("title: A\n{}\n", settings);
  for (int building = 0; building < buildings; ++building) {
    text += fmt::format("[building b{}]\n", building + 1);
    for (int step = 0; step < levels; ++step) {
      // Both conditions are needed: the last step of every building would match without the first,
      // and the whole last building without the second.
      const bool isLast = building == buildings - 1 && step == levels - 1;
      // An empty replacement keeps the usual line, which for the fifth building is at 1400 1000.
      // The replacements in the table use that same spot, so that they differ only in their fault.
      text += isLast && !lastLevel.empty()
                  ? fmt::format("{}\n", lastLevel)
                  : fmt::format("red-square {} 1000 {} cost={}\n", 600 + 200 * building,
                                80 + 10 * step, 100 * (step + 1));
    }
  }
  // The text ends with a line break, so a case can append lines of its own. They land in the last
  // building unless they open a section.
  return text;
}

struct BadCity {
  const char* name;
  // A string and not a pointer, because CityBook builds the text when the program starts and the
  // case has to own it.
  std::string text;
  const char* message;
};

// Buildings are counted from 1 in the messages and levels from 0, so the fifth level is level 4.
// The level outside the frame is 500 wide around 1400 and reaches 1650, while the portrait frame
// ends at 450 + 1100 = 1550. The frame that leaves the page is 1500 high on a page of 1400.
const BadCity BadCities[] = {
    {"FourBuildings", CityBook(4, 5),
     "1_a.book: a city has exactly 5 buildings, and this one has 4"},
    {"SixBuildings", CityBook(6, 5), "a city has exactly 5 buildings, and this one has 6"},
    {"FourLevels", CityBook(5, 4),
     "1_a.book:4: building 1 (b1): a building has exactly 5 levels, and this one has 4"},
    {"SixLevels", CityBook(5, 5) + "red-square 1400 1000 200 cost=5",
     "building 5 (b5): a building has exactly 5 levels, and this one has 6"},
    {"LevelWithoutAPrice", CityBook(5, 5, "red-square 1400 1000 200"),
     "1_a.book:33: building 5 (b5), level 4: it needs its price, as cost="},
    {"LevelOnOtherGround", CityBook(5, 5, "red-square 1400 900 200 cost=5"),
     "level 4: every level stands on the ground of level 0"},
    {"MistypedPrice", CityBook(5, 5, "red-square 1400 1000 200 costs=5"),
     "1_a.book:33: \"costs\" is not an extra of a building's level"},
    {"LevelOutsideTheFrame", CityBook(5, 5, "red-square 1400 1000 500 cost=5"),
     "1_a.book:33: building 5 (b5), level 4: it reaches 1150 to 1650 across and 500 to 1000 "
     "down, beyond portrait:"},
    {"StickerInACity", CityBook(5, 5) + "[main]\ncow 300 300 200",
     "a city holds [building NAME] sections, not stickers"},
    {"NoLandscapeFrame", CityBook(5, 5, "", "portrait: 450 0 1100 1400"),
     "1_a.book: it needs landscape: x y width height"},
    {"FrameOffThePage", CityBook(5, 5, "", "portrait: 450 0 1100 1500\nlandscape: 0 200 2000 1200"),
     "portrait: leaves the page"},
    {"UprightLandscape",
     CityBook(5, 5, "", "portrait: 450 0 1100 1400\nlandscape: 450 0 1100 1400"),
     "landscape: must be wider than it is high"},
};

class CityRefusalTest : public testing::TestWithParam<BadCity> {};

TEST_P(CityRefusalTest, NamesTheFileAndTheField) {
  const ContentFolder content;
  content.WriteBook("building/1_a", GetParam().text);
  // The frames are laid out for this size, so the drawing must replace the blank page of 900 by
  // 1200 that WriteBook has just written.
  content.WriteDrawing("books/building/1_a.svg", 2000, 1400);
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr(GetParam().message)));
  // A city's template carries the mode before its title, so the title A would give this name.
  EXPECT_FALSE(content.HasBaked("Items/Building_A.json"));
}

INSTANTIATE_TEST_SUITE_P(BadCities, CityRefusalTest, testing::ValuesIn(BadCities),
                         [](const auto& info) { return info.param.name; });

TEST(CityRefusalTest, OnlyACityHasBuildingsAndFrames) {
  const ContentFolder content;
  content.WriteBook("normal/1_a", "title: A\n[building b1]\nred-square 300 300 200 cost=5");
  EXPECT_THAT(content.Bake().errors,
              ElementsAre(HasSubstr("1_a.book:2: only a city has buildings")));
  // The same file is written over, so the building section is gone and the frame is the only fault
  // left.
  content.WriteBook("normal/1_a", "title: A\nportrait: 0 0 900 1200\ncow 300 300 200");
  EXPECT_THAT(content.Bake().errors,
              ElementsAre(HasSubstr("only a city has buildings, portrait: and landscape:")));
}

TEST(ShelfRefusalTest, RefusesASmallPageAndATitleTakenByAHardBook) {
  const ContentFolder content;
  content.WriteBook("normal/1_a", "title: A\ncow 300 300 200");
  // The Normal book A brings a Hard book called "A (Hard)" with it, so this title clashes although
  // no source file repeats it.
  content.WriteBook("member/1_b", "title: A (Hard)\ncow 300 300 200");
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("the title \"A (Hard)\" is taken")));

  // The page is 100 pixels short of the 1200 that WriteBook gives. The clashing title is still in
  // the folder, yet the page's error must be the only one reported.
  content.WriteDrawing("books/normal/1_a.svg", 900, 1100);
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("farthest zoom")));
}

TEST(ShelfRefusalTest, RefusesADailyCountThatDoesNotFitTheCalendar) {
  const ContentFolder content;
  // The numbers run from 1 without a gap and the titles differ, so nothing but the count of four
  // can be refused.
  for (const int number : {1, 2, 3, 4}) {
    content.WriteBook(fmt::format("daily/{}_a", number),
                      fmt::format("title: Day {}\ncow 300 300 200", number));
  }
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("4 Daily books")));
}

}  // namespace
}  // namespace peel::content
