#include "events/banners/banner_progress.h"

#include <gtest/gtest.h>

#include "core/levels/level_metadata.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

TEST(BannerProgress, EachMilestoneFillsItsShareAndAnyProgressShows) {
  const std::vector<int> targets{20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
  struct Case {
    int placed;
    float value;
  };
  for (const auto [placed, value] : {
           Case{0, 0},
           Case{1, MinProgressBarValue},  // 0.1 × 1/20 = 0.005, raised so that it shows
           Case{10, 0.05f},
           Case{20, 0.1f},
           Case{30, 0.15f},
           Case{200, 1},
           Case{250, 1},
       }) {
    EXPECT_NEAR(BannerProgressValue(placed, targets), value, 1e-5f) << placed;
  }
  // Two equal targets take no share of the sticker before them, and divide by nothing.
  EXPECT_NEAR(BannerProgressValue(5, {10, 10}), 0.25f, 1e-5f);
  EXPECT_EQ(BannerProgressValue(3, {}), 0);
}

TEST(BannerProgress, CheckpointsStandAtWholeStepsOfStickers) {
  // 95 stickers over 10 checkpoints: steps of 9, so the last stands at 90 of 95.
  for (int i = 0; i < 10; ++i) {
    EXPECT_FLOAT_EQ(CheckpointFraction(i, 10, 95), 9.0f * static_cast<float>(i + 1) / 95) << i;
  }
  EXPECT_FLOAT_EQ(CheckpointFraction(9, 10, 60), 1);
}

TEST(BannerProgress, ABookWithoutStickersOrABarWithoutCheckpointsIsRefused) {
  LevelMetadata book;
  book.levelNumber = 6;
  book.levelMode.levelModeId = "custom";
  book.stickerCount = 0;
  EXPECT_THROW(CheckBannerData(book, 10), DataError);
  book.stickerCount = 60;
  EXPECT_THROW(CheckBannerData(book, 0), DataError);
  EXPECT_NO_THROW(CheckBannerData(book, 10));
}

}  // namespace
}  // namespace peel
