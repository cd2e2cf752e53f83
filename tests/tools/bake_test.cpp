/*
 * Bakes small content folders from end to end and reads the results back through the parsers for
 * atlases, books, bundles and metadata. Each test writes its sources into a ContentFolder, bakes
 * them, and gives up at once if the report holds errors, since the checks that follow need the
 * baked files. On a page, 100 pixels make one unit, the origin is the middle and y points up.
 * WriteBook also writes a blank page of 900 by 1200, so a test that wants its own page drawing has
 * to write it afterwards.
 */
#include <algorithm>

#include "collections/city/city_book_template.h"
#include "core/levels/level_mode.h"
#include "engine/assets/atlas.h"
#include "platform/bundle.h"
#include "puzzle/board/book_template.h"
#include "support/contrast.h"
#include "tools/content_folder.h"

namespace peel::content {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(BakeTest, BakesOnlyWhatChangedAndDeletesWhatIsGone) {
  const ContentFolder content;
  content.WriteDrawing("props/blob.svg", 10, 10, R"(<circle cx="5" cy="5" r="5"/>)");
  content.WriteBook("member/1_a", "title: A\nblob 300 300 200");
  content.WriteBook("member/2_b", "title: B\ncow 300 300 200");
  ASSERT_THAT(content.Bake().errors, IsEmpty());
  // The bake just above already wrote everything, so a second one over the same sources must find
  // no work.
  EXPECT_EQ(content.Bake().baked, 0);

  // Only the first book places the blob, so the new shape makes one thing stale and leaves the
  // cow's book alone.
  content.WriteDrawing("props/blob.svg", 10, 10, R"(<rect width="10" height="8"/>)");
  EXPECT_EQ(content.Bake().baked, 1);

  const std::string bundle = "bundles/Items/Member_B.bundle";
  const std::string first = content.Baked(bundle);
  // The sources are unchanged here. A missing output alone must be enough to make its job run
  // again.
  remove(content.Output() / bundle);
  EXPECT_EQ(content.Bake().baked, 1);
  // Comparing inside EXPECT_TRUE keeps a failure from printing the bytes of both bundles.
  EXPECT_TRUE(content.Baked(bundle) == first) << "A bake must be reproducible";

  // With the source gone, the next bake has to clear away both the bundle and the metadata it once
  // made.
  remove(content.Source() / "books/member/2_b.book");
  content.Bake();
  EXPECT_FALSE(content.HasBaked(bundle));
  EXPECT_FALSE(content.HasBaked(LevelMode::Member.MetadataFile(2)));
}

TEST(BakeTest, GivesEachListOfIconsPagesOfItsOwn) {
  const ContentFolder content;
  // An icon that the common list names stays there, whichever other lists repeat it. That leaves
  // star and coin on one page, rainbow alone on the second, and key with gem-stone on the third,
  // which makes the 3 pages counted below.
  content.Write("ui/icons/common.txt", "star\ncoin\n");
  content.Write("ui/icons/logo.txt", "# The splash\nrainbow\nstar\n");
  content.Write("ui/icons/shop.txt", "coin\nkey\ngem-stone\n");
  content.Write("ui/splash-icons.txt", "# The logo\nstar\nrainbow\n");
  ASSERT_THAT(content.Bake().errors, IsEmpty());

  const AtlasPtr icons = Atlas::Parse(content.Baked("icons.atlas"));
  // Sprites on one page share its texture, so comparing the texture pointers tells whether two
  // icons lie together.
  const auto pageOf = [&](const char* name) { return icons->Get(name)->GetTexture().get(); };
  EXPECT_EQ(icons->Pages().size(), 3u);
  EXPECT_EQ(pageOf("star"), pageOf("coin")) << "the common list comes first";
  EXPECT_NE(pageOf("rainbow"), pageOf("star"));
  EXPECT_EQ(pageOf("key"), pageOf("gem-stone"));
  EXPECT_NE(pageOf("key"), pageOf("rainbow"));
  EXPECT_EQ(icons->Pages()[1]->Width(), 256) << "a list of one icon takes a page of one";

  // The splash's copies lie on a page of their own, drawn just as the icons are.
  const AtlasPtr splash = Atlas::Parse(content.Baked("splash.atlas"));
  EXPECT_EQ(splash->Pages().size(), 1u);
  EXPECT_EQ(splash->Sprites().size(), 2u);
  // The bitmaps are temporaries, and they live until the whole comparison is done. Taking their
  // Pixels() into a variable first could leave it pointing at a bitmap that is gone.
  EXPECT_TRUE(std::ranges::equal(splash->Get("star")->ReadPixels().Pixels(),
                                 icons->Get("star")->ReadPixels().Pixels()));
}

TEST(BakeTest, PutsThePartsThatTheSplashDrawsOnPagesOfTheirOwn) {
  const ContentFolder content;
  // Each of a different width, since equal pictures are stored once.
  int width = 10;
  for (const char* part : {"round", "burst", "check", "close"}) {
    // The width grows before it is written, so the four parts are 20, 30, 40 and 50 wide.
    content.WriteDrawing(fmt::format("ui/{}.svg", part), 100, 100,
                         fmt::format(R"(<rect width="{}" height="50"/>)", width += 10));
  }
  // The list divides the parts in two: the round and burst it names share one page, and check and
  // close are left for the other.
  content.Write("ui/splash.txt", "# The logo\nround\nburst\n");
  ASSERT_THAT(content.Bake().errors, IsEmpty());
  const AtlasPtr parts = Atlas::Parse(content.Baked("ui.atlas"));
  const auto pageOf = [&](const char* name) { return parts->Get(name)->GetTexture().get(); };
  EXPECT_EQ(parts->Pages().size(), 2u);
  EXPECT_EQ(pageOf("round"), pageOf("burst"));
  EXPECT_EQ(pageOf("check"), pageOf("close"));
  EXPECT_NE(pageOf("round"), pageOf("check"));

  content.Write("ui/splash.txt", "round\nrays\n");
  EXPECT_THAT(content.Bake().errors,
              ElementsAre(testing::EndsWith("splash.txt:2: there is no ui/rays.svg")));
}

TEST(BakeTest, PublishesEveryExtraOfABookAndDerivesItsHardBook) {
  const ContentFolder content;
  // The stickers are numbered through all the pages in the order written: square 0, hut 1, cat 2,
  // mouse 3, duck 4 and castle 5. The droplet gets no number, since its plus sign makes it a part
  // of the duck above.
  content.WriteBook("normal/1_a", R"(title: Odd Farm
      photo: 300 300 400
      photo: 600 300 400
      photo: 300 900 400
      photo: 600 900 400
      red-square  250 400  200  gift reveals=duck moves=650,400
      hut         200 1100 200  opens=room final=house
      [nested room]
      cat         250 350  200
      [nested cellar]
      mouse       250 350  200
      [main]
      duck        450 700  200  anim=bob
      + droplet   550 500  50   anim=pulse
      castle      700 1100 200  build opens=cellar)");
  content.WriteDrawing("books/normal/1_a.room.svg", 500, 500);
  content.WriteDrawing("books/normal/1_a.cellar.svg", 500, 500);
  // A collection book needs 4 photos and the Normal books must hold just as many, so this book and
  // the four photo lines above depend on each other. Dropping either makes the bake fail.
  content.WriteBook("collection/1_b", "title: B\ncow 300 300 200");
  ASSERT_THAT(content.Bake().errors, IsEmpty());

  const auto metadata = FromJson<LevelMetadata>(content.Baked(LevelMode::Normal.MetadataFile(1)));
  // The book places six stickers, and the count comes to 5 because the castle, a build sticker, is
  // left out.
  EXPECT_EQ(metadata.stickerCount, 5);
  EXPECT_THAT(metadata.secretGifts, ElementsAre(1));
  EXPECT_THAT(metadata.nestedStickers, ElementsAre(2));
  ASSERT_EQ(metadata.collectibles.size(), 4);
  EXPECT_EQ(metadata.collectibles[0], "Covers/Odd_Farm/photo_1");
  EXPECT_EQ(metadata.remoteTemplateName, "");

  const BookTemplate book = BookTemplate::Parse(content.Baked("Items/Odd_Farm.json"), "");
  const StickerTemplate& square = book.stickers[0];
  // A sticker's line gives the middle of its foot and its width. The square at 250,400 is 200
  // high, so its centre is at 250,300, which is (250 - 450) / 100 = -2 across and (600 - 300) /
  // 100 = 3 up. The move to 650,400 ends at 2, 3 in the same way.
  EXPECT_LT(Distance(square.position, {-2, 3}), 0.02f);
  EXPECT_LT(Distance(square.movingTargetPosition, {2, 3}), 0.02f);
  EXPECT_THAT(square.stickersToReveal, ElementsAre(4));
  // On the outline of a square, the larger of |x| and |y| is the same all round. The art reaches 1
  // unit from its centre, so the collider may stand out from it by 0 to 0.16.
  for (const Vec2& point : square.collider) {
    EXPECT_NEAR(std::max(std::abs(point.x), std::abs(point.y)), 1.08f, 0.08f);
  }
  EXPECT_LT(square.sortingOrder, book.stickers[4].sortingOrder);
  // A trigger and the stickers it opens are tied by the page: the hut leads to the cat's page and
  // the castle to the mouse's.
  EXPECT_EQ(book.stickers[1].nestedBook, book.stickers[2].page);
  EXPECT_EQ(book.stickers[5].nestedBook, book.stickers[3].page);
  // Once a sticker has added parts, its movement belongs to the rig. The duck itself holds still,
  // and part 0 of its rig does the bobbing.
  EXPECT_EQ(book.stickers[4].animation, StickerAnimation::None);
  EXPECT_EQ(book.stickers[4].rig.at(0).animation, StickerAnimation::Bob);

  // No source was written for the Hard book. It comes from the Normal one, without the photos, and
  // lies in a bundle whose address is built from its metadata.
  const auto hard = FromJson<LevelMetadata>(content.Baked(LevelMode::Hard.MetadataFile(1)));
  EXPECT_THAT(hard.collectibles, IsEmpty());
  const std::string address = "Items/" + hard.remoteTemplateName;
  const Bundle bundle = Bundle::Parse(content.Baked("bundles/" + BundleFileName(address)));
  // The square's number is in its middle.
  const auto isMarked = [&](std::string atlas) {
    // The sprite name comes from the Normal template and is looked up in both atlases, so the two
    // books must name the square's white picture alike.
    const Bitmap slot = Atlas::Parse(std::move(atlas))->Get(square.white)->ReadPixels();
    const Bitmap middle = slot.Cropped(slot.Width() / 2 - 20, slot.Height() / 2 - 20, 40, 40);
    return std::ranges::any_of(middle.Pixels(), [](Color32 pixel) { return pixel.r < 128; });
  };
  EXPECT_TRUE(isMarked(content.Baked("Items/Odd_Farm.atlas")));
  EXPECT_FALSE(isMarked(bundle.At(address + ".atlas")));
}

// A caption in ink on paper, and a sign in white on red: in the pale drawing that the page starts
// as, each still reads against what it is written on.
TEST(BakeTest, WritingOnAPageReadsInItsPaleDrawing) {
  const ContentFolder content;
  content.WriteBook("normal/1_a", "title: Signs\ncow 300 300 200");
  // This must follow WriteBook, whose blank page has the same file name and would otherwise
  // replace the writing.
  content.WriteDrawing("books/normal/1_a.svg", 900, 1200, R"(
      <rect x="0" y="500" width="450" height="200" fill="#FFF8EC"/>
      <letters at="225 600 70" fill="#3B3355">A CAPTION</letters>
      <rect x="480" y="500" width="400" height="200" fill="#F2545B"/>
      <letters at="680 600 70" fill="#fff">A SIGN</letters>)");
  ASSERT_THAT(content.Bake().errors, IsEmpty());

  const BookTemplate book = BookTemplate::Parse(content.Baked("Items/Signs.json"), "");
  const Bitmap pale = Atlas::Parse(content.Baked("Items/Signs.atlas"))
                          ->Get(book.pages.at(0).backgrounds.at(0).spriteNone)
                          ->ReadPixels();
  const auto at = [&](float x, float y) {
    // Positions are fractions of the page. Scaling by the width less one makes 1 fall on the last
    // pixel and not just past it.
    const Color32 pixel = pale.At(static_cast<int>(x * static_cast<float>(pale.Width() - 1)),
                                  static_cast<int>(y * static_cast<float>(pale.Height() - 1)));
    return Color(pixel.r / 255.0f, pixel.g / 255.0f, pixel.b / 255.0f);
  };
  // The strongest stroke of the words' middle band, against the ground beside them.
  const auto contrast = [&](float from, float to, Vec2 ground) {
    // Equal colours have a ratio of 1, the least there is, so a band without any strokes fails the
    // check.
    float best = 1;
    for (float x = from; x < to; x += 0.002f) {
      for (float y = 0.48f; y < 0.52f; y += 0.002f) {
        best = std::max(best, ContrastRatio(at(x, y), at(ground.x, ground.y)));
      }
    }
    return best;
  };
  // On a page 900 wide the band runs from 72 to 378, within the paper that ends at 450, and the
  // ground is taken at 18,600. The sign's ground, 495,528, likewise lies on the red, clear of the
  // letters.
  EXPECT_GE(contrast(0.08f, 0.42f, {0.02f, 0.5f}), 4.5f) << "the caption";
  EXPECT_GE(contrast(0.58f, 0.92f, {0.55f, 0.44f}), 4.5f) << "the sign";
}

// Its buildings keep the order of their sections, the nearer ones draw in front, each level's
// picture keeps the scale of its line, and a city beyond the first three downloads.
TEST(BakeTest, BakesACityAndShipsTheLaterOnesAsBundles) {
  const ContentFolder content;
  for (const int number : {1, 2, 3, 4}) {
    std::string text = fmt::format(
        "title: City {}\nportrait: 450 0 1100 1400\nlandscape: 0 200 2000 1200\n", number);
    for (int building = 0; building < 5; ++building) {
      text += fmt::format("[building b{}]\n", building + 1);
      for (int level = 0; level < 5; ++level) {
        // Every second building stands 50 pixels higher up the page, which makes it farther away.
        // The widths run from 100 to 180 and the costs from 10 to 50.
        text += fmt::format("red-square {} {} {} cost={}\n", 600 + 200 * building,
                            1000 - 50 * (building % 2), 100 + 20 * level, 10 * (level + 1));
      }
    }
    content.WriteBook(fmt::format("building/{}_a", number), text);
    content.WriteDrawing(fmt::format("books/building/{}_a.svg", number), 2000, 1400);
  }
  ASSERT_THAT(content.Bake().errors, IsEmpty());

  const CityBookTemplate city =
      CityBookTemplate::Parse(content.Baked("Items/Building_City_1.json"), "");
  EXPECT_EQ(city.size, Vec2(20, 14));
  EXPECT_EQ(city.landscape.size, Vec2(20, 12));
  // The frame runs from 200 to 1400 down the page, so its middle is at 800, and (700 - 800) / 100
  // = -1.
  EXPECT_LT(Distance(city.landscape.center, {0, -1}), 1e-4f);
  ASSERT_EQ(city.stickerSets.size(), 5);
  const StickerSetTemplate& first = city.stickerSets[0];
  EXPECT_EQ(first.name, "b1");
  EXPECT_LT(Distance(first.foot, {-4, -3}), 1e-4f);
  // The first building stands at 1000 and the second at 950, so the first is nearer and must draw
  // in front.
  EXPECT_GT(first.sortingOrder, city.stickerSets[1].sortingOrder);
  ASSERT_EQ(first.stickerUpgrades.size(), 5);
  EXPECT_EQ(first.stickerUpgrades[4].cost, 50);
  const AtlasPtr atlas = Atlas::Parse(content.Baked("Items/Building_City_1.atlas"));
  for (int level = 0; level < 5; ++level) {
    const StickerUpgradeTemplate& picture = first.stickerUpgrades[level];
    EXPECT_NEAR(atlas->Get(picture.sprite)->Size().y, 1 + 0.2f * level, 0.1f);
    // Each level grows up from the same foot.
    EXPECT_NEAR(picture.position.y - atlas->Get(picture.sprite)->Size().y / 2, first.foot.y, 0.1f);
  }
  const auto metadata = FromJson<LevelMetadata>(content.Baked(LevelMode::Building.MetadataFile(1)));
  // A city names its template here even when it ships in Items, whereas the Normal book above
  // leaves the name empty.
  EXPECT_EQ(metadata.remoteTemplateName, "Building_City_1");

  EXPECT_TRUE(content.HasBaked("Items/Building_City_3.json"));
  EXPECT_FALSE(content.HasBaked("Items/Building_City_4.json"));
  const Bundle bundle =
      Bundle::Parse(content.Baked("bundles/" + BundleFileName("Items/Building_City_4")));
  EXPECT_NO_THROW(CityBookTemplate::Parse(bundle.At("Items/Building_City_4.json"), ""));
}

TEST(BakeTest, AChapterCountsItsBooksButNotTheComingSoonCard) {
  const ContentFolder content;
  for (const char* name : {"custom/1_a", "custom/2_b", "premium/0_c"}) {
    content.WriteBook(name, fmt::format("title: {}\nemblem: star #fff", name));
  }
  ASSERT_THAT(content.Bake().errors, IsEmpty());
  for (const auto& row :
       FromJson<ChapterTable>(content.Baked(std::string(ChapterTable::File))).modes) {
    // Both custom books count. The premium book numbered 0 does not, so premium has to show 0 like
    // the modes without any book.
    EXPECT_EQ(row.chapter.levelCount, row.levelModeId == "custom" ? 2 : 0);
  }
}

}  // namespace
}  // namespace peel::content
