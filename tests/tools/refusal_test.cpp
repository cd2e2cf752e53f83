#include "tools/content_folder.h"

namespace peel::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct BadBook {
  const char* name;
  const char* file;
  const char* lines;  // They follow a title on line 1.
  const char* message;
};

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
    {"BuildStickerNotLast", "normal/1_a", "hut 300 300 200 build\npig 600 600 200",
     "sticker 2 (pig): build stickers come last"},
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
    {"CollectionWithoutPhotos", "collection/1_a", "cow 300 300 200", "need 4 photos"},
};

class RefusalTest : public testing::TestWithParam<BadBook> {};

TEST_P(RefusalTest, NamesTheFileAndTheSticker) {
  const BadBook& book = GetParam();
  const ContentFolder content;
  content.WriteBook(book.file, fmt::format("title: A\n{}\n", book.lines));
  content.WriteDrawing(fmt::format("books/{}.room.svg", book.file), 500, 500);
  content.WriteDrawing(fmt::format("books/{}.front.svg", book.file), 900, 1200,
                       R"(<rect width="600" height="400"/>)");
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr(book.message)));
  EXPECT_FALSE(content.HasBaked("Items/A.json"));
}

INSTANTIATE_TEST_SUITE_P(BadBooks, RefusalTest, testing::ValuesIn(BadBooks),
                         [](const auto& info) { return info.param.name; });

TEST(ShelfRefusalTest, RefusesASmallPageAndATitleTakenByAHardBook) {
  const ContentFolder content;
  content.WriteBook("normal/1_a", "title: A\ncow 300 300 200");
  content.WriteBook("member/1_b", "title: A (Hard)\ncow 300 300 200");
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("the title \"A (Hard)\" is taken")));

  content.WriteDrawing("books/normal/1_a.svg", 900, 1100);
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("farthest zoom")));
}

TEST(ShelfRefusalTest, RefusesADailyCountThatDoesNotFitTheCalendar) {
  const ContentFolder content;
  for (const int number : {1, 2, 3, 4}) {
    content.WriteBook(fmt::format("daily/{}_a", number),
                      fmt::format("title: Day {}\ncow 300 300 200", number));
  }
  EXPECT_THAT(content.Bake().errors, ElementsAre(HasSubstr("4 Daily books")));
}

}  // namespace
}  // namespace peel::content
