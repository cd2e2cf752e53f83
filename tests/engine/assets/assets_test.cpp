/*
 * Checks pictures, the atlases they are packed into, and the cache that loads them from files.
 * Pattern makes bitmaps whose pixels tell where they came from, so a picture read back from an
 * atlas can be compared pixel by pixel. The atlas tests build a file in memory with AtlasBuilder
 * and parse it again; the last group writes one to a temporary folder and goes through Assets.
 */
#include "engine/assets/assets.h"

#include <gmock/gmock.h>

#include "engine/assets/atlas_builder.h"
#include "engine/assets/atlas_format.h"
#include "engine/base/files.h"
#include "engine/base/packed.h"
#include "support/test_paths.h"

namespace peel {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// No two pixels of it, nor of another seed's, are alike.
Bitmap Pattern(int width, int height, uint8_t seed) {
  // Position goes into red and green and the seed into blue. The coordinates are cut to 8 bits, so
  // this holds for sides of up to 256 pixels.
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) bitmap.At(x, y) = {uint8_t(x), uint8_t(y), seed, 255};
  }
  return bitmap;
}

// Both pictures fit on a single page, which the test of older formats relies on.
std::string SmallAtlas() {
  AtlasBuilder builder;
  builder.Add("button", Pattern(8, 4, 1), {2, {0, 1}, {1, 2, 3, 0}});
  builder.Add("icons/star", Pattern(5, 5, 2));
  return builder.Build();
}

TEST(BitmapTest, SurvivesPngWithOrWithoutAlpha) {
  Bitmap bitmap = Pattern(7, 3, 9);
  bitmap.At(2, 1).a = 40;
  EXPECT_THAT(Bitmap::Decode(bitmap.EncodePng()).Pixels(), ElementsAreArray(bitmap.Pixels()));
  // Written without alpha, the pixel comes back opaque with its colour untouched by the 40 it had.
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng(false)).At(2, 1), (Color32{2, 1, 9, 255}));
  EXPECT_THROW(Bitmap::Decode("not a picture"), std::runtime_error);
  EXPECT_THROW(Bitmap::Decode(""), std::runtime_error);
}

TEST(BitmapTest, CropsPastItsEdgesAndTurns) {
  // The crop starts one column left of the picture and at its last row. Column 2 of the part is
  // therefore column 1 of the source, and the part's second row lies wholly outside and is
  // transparent.
  const Bitmap part = Pattern(4, 3, 0).Cropped(-1, 2, 3, 2);
  EXPECT_EQ(part.At(0, 0).a, 0);
  EXPECT_EQ(part.At(2, 0), (Color32{1, 2, 0, 255}));
  EXPECT_EQ(part.At(2, 1).a, 0);

  const Bitmap turned = Pattern(4, 3, 0).TurnedLeft();
  EXPECT_EQ(turned.Width(), 3);
  EXPECT_EQ(turned.At(0, 0), (Color32{3, 0, 0, 255})) << "top right comes to top left";
}

TEST(AtlasTest, GivesBackEveryPictureAcrossPages) {
  AtlasBuilder builder(128);
  std::map<std::string, Bitmap> pictures;
  // Widths run from 3 to 62 and heights from 1 to 50, in mixed order, so that the packing has
  // uneven shapes to place.
  for (int i = 0; i < 30; ++i)
    pictures[std::to_string(i)] = Pattern(3 + i * 7 % 60, 1 + i * 13 % 50, i);
  // Wider than the 128 pixels asked for a page, yet it must still come back whole.
  pictures["oversized"] = Pattern(200, 20, 99);
  pictures["twin"] = pictures["7"];
  for (const auto& [name, picture] : pictures) builder.Add(name, picture);
  // A name may be used once, even for a different picture; the refusal leaves the builder usable.
  EXPECT_THROW(builder.Add("7", Pattern(1, 1, 0)), std::invalid_argument);

  const AtlasPtr atlas = Atlas::Parse(builder.Build());
  EXPECT_GT(atlas->Pages().size(), 2u);
  for (const auto& [name, picture] : pictures) {
    EXPECT_THAT(atlas->Get(name)->ReadPixels().Pixels(), ElementsAreArray(picture.Pixels()))
        << name;
  }
  // Equal pictures under two names share one place in the atlas.
  EXPECT_EQ(atlas->Get("twin")->Uv().bottomLeft, atlas->Get("7")->Uv().bottomLeft);
  EXPECT_EQ(atlas->Find("absent"), nullptr);
}

TEST(AtlasTest, KeepsEachSetOnPagesOfItsOwn) {
  AtlasBuilder builder(128);
  builder.Add("a1", Pattern(10, 10, 1));
  builder.Add("a2", Pattern(6, 20, 2));
  builder.StartSet();
  builder.Add("b1", Pattern(30, 30, 3));
  builder.Add("b2", Pattern(10, 10, 4));
  // Same size and seed as "a1", so it is the same picture, though added in another set.
  builder.Add("twin", Pattern(10, 10, 1));
  builder.StartSet();
  builder.Add("c1", Pattern(8, 8, 5));

  const AtlasPtr atlas = Atlas::Parse(builder.Build());
  const auto pageOf = [&](const char* name) { return atlas->Get(name)->GetTexture().get(); };
  EXPECT_EQ(atlas->Pages().size(), 3u);
  EXPECT_EQ(pageOf("a1"), pageOf("a2"));
  EXPECT_EQ(pageOf("b1"), pageOf("b2"));
  EXPECT_NE(pageOf("a1"), pageOf("b1"));
  EXPECT_NE(pageOf("b1"), pageOf("c1"));
  EXPECT_EQ(pageOf("twin"), pageOf("a1")) << "an equal picture is stored once, where it came first";
  EXPECT_EQ(atlas->Pages()[2]->Width(), 24) << "a set's pages are trimmed to what it holds";
  for (const auto& [name, seed] : {std::pair("a2", 2), {"b1", 3}, {"c1", 5}}) {
    EXPECT_EQ(atlas->Get(name)->ReadPixels().At(3, 4), (Color32{3, 4, uint8_t(seed), 255}));
  }
}

TEST(AtlasTest, PicturesLieCloserOnAPageOfFewerMipmapsAndOneAloneKeepsThemAll) {
  const auto build = [](int levels) {
    AtlasBuilder builder(256, levels);
    for (int i = 0; i < 5; ++i) builder.Add(std::to_string(i), Pattern(20, 20, i));
    // A picture added alone has the full number of mipmaps whatever the builder was told for its
    // shared pages.
    builder.AddAlone("alone", Pattern(64, 64, 9));
    return Atlas::Parse(builder.Build());
  };
  const AtlasPtr four = build(4);
  const AtlasPtr three = build(3);
  // The width shows the padding: 200 / 5 is 40 pixels a cell with four mipmaps, and 140 / 5 is 28
  // with three.
  for (const auto& [atlas, levels, width] : {std::tuple(four, 4, 200), {three, 3, 140}}) {
    const Texture& shared = *atlas->Get("0")->GetTexture();
    EXPECT_EQ(shared.Levels(), levels);
    EXPECT_EQ(shared.Width(), width) << "five cells of 20 pixels and their padding";
    EXPECT_EQ(atlas->Get("alone")->GetTexture()->Levels(), Texture::MaxLevels);
    for (int i = 0; i < 5; ++i) {
      EXPECT_THAT(atlas->Get(std::to_string(i))->ReadPixels().Pixels(),
                  ElementsAreArray(Pattern(20, 20, i).Pixels()));
    }
  }
  EXPECT_THROW(AtlasBuilder(256, 0), std::invalid_argument);
}

TEST(AtlasTest, ReadsAtlasesKeptFromEarlierVersions) {
  // The same file as a download of each earlier version was: the first's page records stop before
  // their mipmaps, all pages having four; the second's before their encoding, all pages RGBA.
  using namespace atlas_format;
  struct Case {
    std::uint32_t magic;
    std::size_t pageRecordSize;
  };
  const std::string file = SmallAtlas();
  for (const Case& each :
       {Case{FirstMagic, FirstPageRecordSize}, Case{SecondMagic, SecondPageRecordSize}}) {
    std::string_view rest = file;
    // Take also moves the view past the header, so what remains begins with the page record.
    auto header = packed::Take<Header>(rest, "");
    ASSERT_EQ(header.pageCount, 1u);
    // Keeps the front of the one page record, as long as the older format had it, and joins on
    // what followed the full record.
    std::string body(rest.substr(0, each.pageRecordSize));
    body += rest.substr(sizeof(PageRecord));
    header.magic = each.magic;
    // The checksum has to be made anew over the shortened body, or the file would be refused as
    // damaged before its format mattered.
    header.checksum = Checksum(body);
    std::string older;
    packed::Append(older, header);

    const AtlasPtr atlas = Atlas::Parse(older + body);
    EXPECT_EQ(atlas->Pages()[0]->Levels(), Texture::MaxLevels) << each.magic;
    EXPECT_FALSE(atlas->Pages()[0]->IsCompressed());
    EXPECT_THAT(atlas->Get("icons/star")->ReadPixels().Pixels(),
                ElementsAreArray(Pattern(5, 5, 2).Pixels()));
  }
}

TEST(AtlasTest, RefusesAnyTruncationOrChangedByte) {
  const std::string file = SmallAtlas();
  for (size_t i = 0; i < file.size(); ++i) {
    std::string changed = file;
    // Flipping bits with a value other than zero means the byte differs whatever it held.
    changed[i] ^= 0x41;
    EXPECT_ANY_THROW(Atlas::Parse(changed)) << i;
    // The cut runs from the empty file up to one byte short of the whole.
    EXPECT_ANY_THROW(Atlas::Parse(file.substr(0, i))) << i;
  }
}

class AssetsTest : public testing::Test {
 protected:
  AssetsTest() { files.Write(files.ContentPath("art/ui.atlas"), SmallAtlas()); }

  // Declared before the files, which take their paths from it while they are being built.
  TemporaryFolder folder;
  Files files{{.content = folder.Path("content"), .data = folder.Path("device")}};
  Assets assets;
};

TEST_F(AssetsTest, FindsSpritesByPath) {
  const SpritePtr button = assets.LoadSprite("art/ui/button");
  // The 8 by 4 pixels at 2 pixels per unit make 4 by 2 units, and the pivot at the top left puts
  // them to the right of and below the origin.
  EXPECT_EQ(button->Bounds(), (Rect{{0, -2}, {4, 0}}));
  EXPECT_EQ(button->Border(), (SliceBorder{1, 2, 3, 0}));
  EXPECT_EQ(assets.LoadSprite("art/ui/icons/star")->GetTexture(), button->GetTexture());
  // Finding answers null for a name missing from an atlas that exists, while loading from an atlas
  // that does not exist throws.
  EXPECT_EQ(assets.FindSprite("art/ui/absent"), nullptr);
  EXPECT_THROW(assets.LoadSprite("absent/button"), FileError);
}

TEST_F(AssetsTest, ReleasesOnlyWhatNobodyHolds) {
  const size_t bytesBefore = Texture::TotalBytes();
  SpritePtr button = assets.LoadSprite("art/ui/button");
  // A weak pointer watches the atlas without keeping it alive, so it can tell when the cache lets
  // go.
  const std::weak_ptr<const Atlas> atlas = assets.LoadAtlas("art/ui");
  assets.ReleaseUnused();
  // The sprite in hand keeps its atlas through the release, and loading it again gives the same
  // object.
  EXPECT_EQ(assets.LoadSprite("art/ui/button"), button);

  button = nullptr;
  // Dropping the last sprite frees nothing by itself; the atlas stays until the next release.
  EXPECT_FALSE(atlas.expired());
  assets.ReleaseUnused();
  EXPECT_TRUE(atlas.expired());
  EXPECT_EQ(Texture::TotalBytes(), bytesBefore);
}

TEST_F(AssetsTest, NamesDamagedFilesAndStaysInsideTheContent) {
  files.Write(files.ContentPath("bad.atlas"), "rubbish");
  EXPECT_THAT([&] { assets.LoadAtlas("bad"); }, ThrowsMessage<FileError>(HasSubstr("bad.atlas")));

  // The file really exists, so both refusals below are due to the path, one climbing out with dots
  // and one absolute, and not to a missing file.
  files.Write(files.DataPath("save.dat"), "secret");
  for (const std::string& path :
       {std::string("art/../../device/save.dat"), files.DataPath("save.dat")}) {
    EXPECT_FALSE(assets.Has(path));
    EXPECT_THROW(assets.Read(path), FileError);
  }
}

}  // namespace
}  // namespace peel
