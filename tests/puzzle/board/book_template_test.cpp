/*
 * Tests book templates from two sides: a small one built by hand must be refused once damaged, and
 * the levels offered by the real chapter table must have files that parse and agree with one
 * another. For the second part the table goes into the static level modes first; then a level is
 * followed from its metadata and thumbnails to its stage file, whose template name leads to the
 * layout and pictures.
 */
#include "puzzle/board/book_template.h"

#include <gmock/gmock.h>

#include "collections/city/city_book_template.h"
#include "core/levels/level_mode.h"
#include "engine/assets/assets.h"
#include "platform/bundle.h"
#include "puzzle/stage/stage_file.h"
#include "support/engine_test.h"

namespace peel {
namespace {

TEST(BookTemplateTest, RefusesWhatWouldSendTheBoardOutOfRange) {
  const StickerTemplate sticker{.sortingOrder = 1, .collider = {{0, 0}, {1, 0}, {0, 1}}};
  const PageTemplate page{.size = {9, 12}, .backgrounds = {{}}};
  const BookTemplate good{.pages = {page}, .stickers = {sticker, sticker}};
  // The undamaged template has to parse, or a damaged copy might throw for a reason unrelated to
  // its damage.
  EXPECT_NO_THROW(BookTemplate::Parse(good.Serialize(), "good"));

  // Indices count from 0, so with one page the value 1 is already past the end, and with two
  // stickers so is 2. INT32_MAX leaves no room to add even a sticker's own order of 1. The copied
  // second page is refused because no sticker's nestedBook leads to it.
  const std::pair<const char*, void (*)(BookTemplate&)> damages[] = {
      {"stickers[1] lies on no page", [](auto& book) { book.stickers[1].page = 1; }},
      {"stickers[0] opens no page", [](auto& book) { book.stickers[0].nestedBook = -1; }},
      {"reveals no later sticker", [](auto& book) { book.stickers[0].stickersToReveal = {2}; }},
      {"sorting order", [](auto& book) { book.highSortingOrder = INT32_MAX; }},
      {"pages[0] has no background", [](auto& book) { book.pages[0].backgrounds.clear(); }},
      {"pages[1] is not opened", [](auto& book) { book.pages.push_back(book.pages[0]); }},
      {"comicStrips[0] has no sticker", [](auto& book) { book.comicStrips = {{"dawn"}}; }},
  };
  for (const auto& [message, damage] : damages) {
    BookTemplate book = good;
    damage(book);
    EXPECT_THAT([&] { BookTemplate::Parse(book.Serialize(), "bad"); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

class BakedShelfTest : public EngineTest {
 protected:
  // A sticker's white, outline and colored pictures must agree in size. A nestedBook of 0 means
  // that the sticker opens no page, and only one that opens a page needs a final picture.
  static void ExpectPictures(const BookTemplate& book, const Atlas& atlas) {
    for (const StickerTemplate& sticker : book.stickers) {
      EXPECT_LT(Distance(atlas.Get(sticker.white)->Size(), atlas.Get(sticker.outline)->Size()),
                1e-4f);
      EXPECT_LT(Distance(atlas.Get(sticker.white)->Size(), atlas.Get(sticker.color)->Size()),
                1e-4f);
      EXPECT_TRUE(sticker.nestedBook == 0 || atlas.Find(sticker.final));
    }
    for (const PageTemplate& page : book.pages) {
      const SpritePtr background = atlas.Get(page.backgrounds[0].spriteFullColored);
      EXPECT_LT(Distance(background->Size(), page.size), 0.05f);
      EXPECT_EQ(background->Region().width, background->GetTexture()->Width());
    }
  }

  // Five buildings of five levels, each with a picture, on a background that covers the page.
  static void ExpectCity(const CityBookTemplate& city, const Atlas& atlas) {
    const SpritePtr background = atlas.Get(city.backgrounds.at(0).spriteFullColored);
    EXPECT_LT(Distance(background->Size(), city.size), 0.05f);
    // A failed ASSERT leaves this helper only; the calling test carries on with its next level.
    ASSERT_EQ(city.stickerSets.size(), CityBookTemplate::BuildingCount);
    for (const StickerSetTemplate& building : city.stickerSets) {
      ASSERT_EQ(building.stickerUpgrades.size(), CityBookTemplate::LevelsPerBuilding);
      for (const StickerUpgradeTemplate& level : building.stickerUpgrades) {
        EXPECT_TRUE(atlas.Find(level.sprite)) << level.sprite;
        EXPECT_GT(level.cost, 0);
      }
    }
  }

  static void ExpectPlayable(const LevelMode& mode, int level, const LevelMetadata& metadata) {
    const std::string stageFile = mode.Chapter().GetLevel(level);
    // This is a view into stageFile, so that string must stay alive while the record is read.
    std::string_view bytes = stageFile;
    const std::string name = StageRecord::Take(bytes).templateName;
    const std::string address = "Items/" + name;
    const Assets& assets = Assets::Get();
    // If the minimum were 6, level 5 would be read straight from the assets and level 6 out of its
    // bundle.
    const bool isBuiltIn = level < mode.MinLevelToDownload();
    EXPECT_TRUE(isBuiltIn || metadata.remoteTemplateName == name);
    const Bundle bundle =
        isBuiltIn ? Bundle() : Bundle::Parse(assets.Read("bundles/" + BundleFileName(address)));
    const auto read = [&](const std::string& file) {
      return isBuiltIn ? assets.Read(file) : bundle.At(file);
    };

    if (mode == LevelMode::Building) {
      ExpectCity(CityBookTemplate::Parse(read(address + ".json"), address),
                 *Atlas::Parse(read(address + ".atlas")));
      return;
    }
    const BookTemplate book = BookTemplate::Parse(read(address + ".json"), address);
    // Build stickers are left out of the metadata's count: 40 stickers of which 3 are build
    // stickers must be listed as 37.
    EXPECT_EQ(std::ranges::count(book.stickers, false, &StickerTemplate::isBuildSticker),
              metadata.stickerCount);
    ExpectPictures(book, *Atlas::Parse(read(address + ".atlas")));
  }
};

TEST_F(BakedShelfTest, EveryOfferedLevelHasAllItsFiles) {
  ChapterTable::Load().AssignToModes();
  // With an empty table the loops below would pass without having checked a level.
  ASSERT_GT(LevelMode::Normal.Chapter().levelCount, 0);
  for (const LevelMode* mode : LevelMode::All) {
    for (int level = 1; level <= mode->Chapter().levelCount; ++level) {
      SCOPED_TRACE(mode->MetadataFile(level));
      const LevelMetadata* metadata = mode->LoadMetadata(level);
      ASSERT_TRUE(metadata);
      EXPECT_TRUE(Assets::Get().FindSprite(metadata->thumbnailWhite));
      EXPECT_TRUE(Assets::Get().FindSprite(metadata->thumbnailColored));
      // These two modes may offer a level that has no stage file yet; its metadata and thumbnails
      // are still required.
      const bool mayLackPage = mode == &LevelMode::Custom || mode == &LevelMode::Building;
      if (mayLackPage && !Assets::Get().Has(mode->Chapter().LevelFile(level))) continue;
      ExpectPlayable(*mode, level, *metadata);
    }
  }
  // The modes are static and outlive this test, so the chapters assigned above are not left to the
  // next one.
  LevelMode::ResetCatalogue();
}

}  // namespace
}  // namespace peel
