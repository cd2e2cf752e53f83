/*
 * Checks the block encoders by encoding small drawn pictures, unpacking the blocks again and
 * bounding the largest error in any channel. Opaque pictures are compared as they are, and
 * pictures with transparency after premultiplying, so that a colour counts only as far as it
 * shows. The last two tests hand the encoders to an AtlasBuilder and follow the pages through
 * Atlas::Parse to the bytes that a block reader gives out, mipmaps included.
 */
#include "content/art/block_encoder.h"

#include <cstdlib>
#include <functional>

#include <gmock/gmock.h>

#include "engine/assets/atlas.h"
#include "engine/assets/atlas_builder.h"
#include "engine/assets/block_compression.h"

namespace peel::content {
namespace {

using namespace block_compression;

// Unpacks the first level of a picture from blocks stored row by row. The string must hold every
// block of that size, because nothing here checks its length.
Bitmap Decoded(const std::string& blocks, int width, int height, Format format = Format::Opaque) {
  Bitmap picture(width, height);
  Color32 pixels[BlockSide * BlockSide];
  for (int row = 0; row < BlocksAcross(height); ++row) {
    for (int column = 0; column < BlocksAcross(width); ++column) {
      // Each row of blocks starts after all the blocks of the rows above. In a picture two blocks
      // wide, the block at row 1, column 0 is the third, at 2 * BytesOf(format).
      const auto* block = reinterpret_cast<const std::uint8_t*>(blocks.data()) +
                          (row * BlocksAcross(width) + column) * BytesOf(format);
      if (format == Format::Opaque) {
        Decode(Block(block, BlockBytes), pixels);
      } else {
        DecodeStraight(std::span<const std::uint8_t, 2 * BlockBytes>(block, 2 * BlockBytes),
                       pixels);
      }
      for (int i = 0; i < BlockSide * BlockSide; ++i) {
        const int x = column * BlockSide + i % BlockSide;
        const int y = row * BlockSide + i / BlockSide;
        // Blocks are whole even where the picture ends. A picture of 7 by 6 takes 2 by 2 blocks,
        // or 8 by 8 pixels, and the last column and the last two rows are dropped.
        if (x < width && y < height) picture.At(x, y) = pixels[i];
      }
    }
  }
  return picture;
}

// Premultiplying turns every fully transparent pixel into the same zero, so the colour hidden
// beneath it cannot count as an error.
Bitmap PremultipliedCopy(Bitmap picture) {
  std::ranges::transform(picture.Pixels(), picture.Pixels().begin(), Premultiplied);
  return picture;
}

// The loops follow the size of the first picture, so the second must be at least as large.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
  int largest = 0;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.Width(); ++x) {
      const Color32 p = a.At(x, y), q = b.At(x, y);
      // The channels widen to int before the subtraction, so a difference may be negative without
      // wrapping round.
      for (const int d : {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}) {
        largest = std::max(largest, std::abs(d));
      }
    }
  }
  return largest;
}

Bitmap Drawn(int width, int height, const std::function<Color32(int, int)>& color) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.At(x, y) = color(x, y);
  }
  return picture;
}

TEST(BlockEncoderTest, KeepsOpaquePicturesWithinABoundAndRefusesTransparency) {
  struct Case {
    const char* name;
    Bitmap picture;
    int bound;
  };
  // Two colours lie on a line of steps; the bound is what 5 and 6 bits a channel round away.
  const Case cases[] = {
      {"flat",
       Drawn(8, 8,
             [](int, int) {
               // In 5 bits, 201 becomes 24 of 31, which widens back to 198. That is the whole 3 of
               // the bound.
               return Color32{201, 90, 33, 255};
             }),
       3},
      {"gradient",
       Drawn(16, 8,
             [](int x, int) {
               // Within one block red takes four evenly spaced values, such as 0, 16, 32 and 48,
               // which suit the steps between two end colours.
               return Color32{uint8_t(x * 16), 80, 200, 255};
             }),
       8},
      {"sharp edge",
       Drawn(8, 8,
             [](int x, int) {
               // The edge falls between columns 2 and 3, inside the first block, so that block has
               // to hold both colours.
               return x < 3 ? Color32{20, 20, 40, 255} : Color32{250, 240, 200, 255};
             }),
       4},
      // Part blocks at the right and bottom edges, an outline across them.
      {"part blocks",
       Drawn(7, 6,
             [](int x, int y) {
               return x + y == 6 ? Color32{59, 51, 85, 255} : Color32{236, 228, 205, 255};
             }),
       4},
  };
  for (const Case& each : cases) {
    const std::string blocks = EncodeBlocks(each.picture);
    // This has to stop the test, since Decoded would read past the end of a string that is too
    // short.
    ASSERT_EQ(blocks.size(), LevelBytes(each.picture.Width(), each.picture.Height())) << each.name;
    const Bitmap decoded = Decoded(blocks, each.picture.Width(), each.picture.Height());
    EXPECT_LE(LargestDifference(decoded, each.picture), each.bound) << each.name;
  }
  // The alphas here are 0 to 3. The encoder has to throw, since this format would lose them.
  EXPECT_THROW(EncodeBlocks(Drawn(4, 4,
                                  [](int x, int) {
                                    return Color32{0, 0, 0, uint8_t(x)};
                                  })),
               std::invalid_argument);
}

TEST(BlockEncoderTest, KeepsStraightPicturesWithinABoundAndTransparencyExact) {
  struct Case {
    const char* name;
    Bitmap picture;
    int bound;  ///< Premultiplied, as drawn.
  };
  // Fully transparent, but with a colour. In straight alpha that colour is stored, and it lets a
  // block with a fading edge manage with one colour.
  constexpr Color32 Rim{59, 51, 85, 0};
  const Case cases[] = {
      // Transparent room given the rim's colour, as the bake does, the rim's soft edge and a fill:
      // three colours premultiplied, two straight.
      {"rim",
       Drawn(8, 8,
             [&](int x, int) {
               if (x < 2) return Rim;
               // Column 2 is half transparent and columns 3 and 4 are solid, so the fade lies in
               // the first block and the step from rim to white in the second.
               if (x < 5) return Color32{Rim.r, Rim.g, Rim.b, uint8_t(x == 2 ? 128 : 255)};
               return Color32{255, 255, 255, 255};
             }),
       4},
      // Half an alpha step of a block that spans 108 values, and 5:6:5 rounding.
      {"soft edge",
       Drawn(8, 4,
             [](int x, int) {
               // The alphas run from 0 to 108 in the first block and from 144 to 252 in the
               // second.
               return Color32{201, 90, 33, uint8_t(x * 36)};
             }),
       8},
      // Part blocks, a transparent corner and an outline along it.
      {"part blocks",
       Drawn(7, 6,
             [&](int x, int y) {
               if (x + y < 5) return Rim;
               if (x + y < 7) return Color32{Rim.r, Rim.g, Rim.b, uint8_t(x + y == 5 ? 90 : 255)};
               return Color32{236, 228, 205, 255};
             }),
       6},
  };
  for (const Case& each : cases) {
    const int width = each.picture.Width(), height = each.picture.Height();
    const std::string blocks = EncodeStraightBlocks(each.picture);
    ASSERT_EQ(blocks.size(), LevelBytes(width, height, Format::Straight)) << each.name;
    const Bitmap decoded = Decoded(blocks, width, height, Format::Straight);
    EXPECT_LE(LargestDifference(PremultipliedCopy(decoded), PremultipliedCopy(each.picture)),
              each.bound)
        << each.name;
    for (int i = 0; i < width * height; ++i) {
      const std::uint8_t alpha = each.picture.Pixels()[i].a;
      // Values in between may be off within the bound, but these two must be exact: a clear pixel
      // with a little alpha would show as haze, and a solid one with less would let the ground
      // through.
      if (alpha == 0 || alpha == 255) EXPECT_EQ(decoded.Pixels()[i].a, alpha) << each.name << i;
    }
  }
}

TEST(BlockEncoderTest, AnAtlasKeepsItsStickerPagesInStraightAlphaWithEveryMipmap) {
  AtlasBuilder builder(4096, 3);
  builder.CompressTransparentPages(EncodeStraightBlocks);
  Bitmap sticker(6, 6, Color32{10, 200, 100, 255});
  // This clears the corner to transparent black. The black matters, because the end of the test
  // checks that the page does not keep it.
  sticker.At(0, 0) = {};
  sticker.At(5, 5) = {10, 200, 100, 128};
  builder.Add("sticker", sticker);
  builder.Add("other", Bitmap(5, 5, Color32{240, 40, 40, 255}));
  const AtlasPtr atlas = Atlas::Parse(builder.Build());

  const SpritePtr drawn = atlas->Get("sticker");
  const Texture& page = *drawn->GetTexture();
  ASSERT_TRUE(page.IsStraight());
  EXPECT_EQ(page.Levels(), 3);
  std::size_t bytes = 0;
  for (int level = 0; level < 3; ++level) {
    // Each level halves both sides, and its blocks are counted for that size, rounded up to whole
    // blocks.
    bytes += LevelBytes(page.Width() >> level, page.Height() >> level, Format::Straight);
  }
  EXPECT_EQ(page.Bytes(), bytes);
  // Unpacked, as for a GPU without the format: premultiplied, transparency exact.
  const Bitmap read = drawn->ReadPixels();
  EXPECT_EQ(read.At(0, 0), Color32{});
  EXPECT_LE(LargestDifference(PremultipliedCopy(read), PremultipliedCopy(sticker)), 3);

  // Its transparent corner, repeated into the room around it, takes the colour beside it, not
  // black.
  std::string all(bytes, '\0');
  // The reader fills a buffer of exactly Bytes(), with the largest level first, so Decoded can
  // read the full page from its start.
  page.OpenBlockReader()(std::span(reinterpret_cast<std::uint8_t*>(all.data()), all.size()));
  const Bitmap full = Decoded(all, page.Width(), page.Height(), Format::Straight);
  const PixelRegion region = drawn->Region();
  // Two pixels up and left of the sticker is still in the room around it, where its corner is
  // repeated. Were black stored there, blending neighbouring pixels would darken the sticker's
  // edge.
  const Color32 beside = full.At(region.x - 2, region.y - 2);
  EXPECT_EQ(beside.a, 0);
  EXPECT_LE(std::abs(beside.g - 200) + std::abs(beside.r - 10) + std::abs(beside.b - 100), 12);
}

TEST(BlockEncoderTest, AnAtlasCompressesOnlyItsOpaquePagesWithEveryMipmap) {
  AtlasBuilder builder(4096, 3);
  // EncodeBlocks throws on any transparency, so the builder must keep the sticker's page away from
  // it.
  builder.CompressOpaquePages(EncodeBlocks);
  const Bitmap background = Drawn(18, 10, [](int x, int y) {
    return x > y ? Color32{240, 200, 40, 255} : Color32{30, 60, 90, 255};
  });
  builder.AddAlone("background", background);
  Bitmap sticker(6, 6, Color32{10, 200, 100, 255});
  // One clear pixel is enough to make a page count as not opaque.
  sticker.At(0, 0) = {};
  builder.Add("sticker", sticker);
  const AtlasPtr atlas = Atlas::Parse(builder.Build());

  const Texture& page = *atlas->Get("background")->GetTexture();
  EXPECT_TRUE(page.IsCompressed());
  // A page of 18 by 10 halves to 9 by 5, 4 by 2 and 2 by 1, which makes four levels with the
  // first.
  EXPECT_EQ(page.Levels(), 4);
  std::size_t bytes = 0;
  for (int level = 0; level < 4; ++level) {
    bytes += LevelBytes(page.Width() >> level, page.Height() >> level);
  }
  EXPECT_EQ(page.Bytes(), bytes);
  // What the GPU is given is exactly those blocks, each level's made from the one before.
  std::string all(bytes, '\0');
  page.OpenBlockReader()(std::span(reinterpret_cast<std::uint8_t*>(all.data()), all.size()));
  // The level equals the blocks of the bare picture, so a picture added alone gets a page of its
  // own size with no room around it.
  EXPECT_EQ(all.substr(0, LevelBytes(18, 10)), EncodeBlocks(background));
  EXPECT_LE(LargestDifference(atlas->Get("background")->ReadPixels(), background), 4);

  EXPECT_FALSE(atlas->Get("sticker")->GetTexture()->IsCompressed());
  EXPECT_EQ(atlas->Get("sticker")->ReadPixels().Pixels()[0], Color32{});
}

}  // namespace
}  // namespace peel::content
