/*
 * Tests small helpers without a scene: number and time texts, rounding, bit iteration and random
 * choice. Most tests are tables of inputs around the limits where a result changes its form.
 * Random tests use a fixed seed, so they give the same outcome on every run.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "core/util/bit_iterator.h"
#include "core/util/math_utils.h"
#include "core/util/number_format.h"
#include "core/util/randomizer.h"
#include "core/util/time_format.h"

namespace peel {
namespace {

BigInteger Ten(unsigned exponent) { return BigInteger::Pow(10, exponent); }

TEST(NumberFormatTest, ShortensAmounts) {
  // Big amounts keep two decimals, with halves rounded away from zero: 1125 is 1.125K and becomes
  // 1.13K. The unit is chosen before rounding, so 999999 stays 1000K. Letter pairs begin with aa
  // at 10^15 and advance every three digits; 10^93 is 26 steps later, hence ba. 10^2046 is 677
  // steps on, 26 * 26 + 1, where the first letter stays at z and the second is b.
  const std::pair<BigInteger, std::string_view> cases[] = {
      {0, "0"},           {100, "100"},         {999, "999"},           {1000, "1K"},
      {-1500, "-1.5K"},   {1125, "1.13K"},      {1005, "1.01K"},        {12345, "12.35K"},
      {999'999, "1000K"}, {Ten(6), "1M"},       {Ten(15) * 26, "26aa"}, {Ten(18), "1ab"},
      {Ten(93), "1ba"},   {Ten(3 * 682), "1zb"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(Utils::GetTextAmount(amount, true), text);

  // A plain integer takes another path that cuts the decimals off: 1.999K becomes 1K.
  EXPECT_EQ(Utils::GetTextAmount(1999, true), "1K");
  EXPECT_EQ(Utils::GetTextAmount(2'147'483'647, true), "2B");
  EXPECT_EQ(Utils::GetTextAmount(1999, false), "1999");
  EXPECT_EQ(Utils::FormatRoundedNumber(1'234'567), "1,234,567");
  EXPECT_EQ(Utils::FormatRoundedNumber(-123'456), "-123,456");
  EXPECT_EQ(FormatUpToTwoDecimals(-0.125), "-0.13");
  EXPECT_EQ(FormatUpToTwoDecimals(20), "20");
}

TEST(TimeFormatTest, CountdownsChangeFormAtTheirLimits) {
  struct Case {
    int64_t seconds;
    std::string_view daily, minutely, shortest, longer;
  };
  // The first form turns to days only after 24 full hours, so 86400 is still 24:00:00. The second
  // leaves the days out: 90000 seconds, a day and an hour, give 1h. The last adds a smaller unit
  // to minutes and hours but not to days.
  const Case cases[] = {
      {59, "00:00:59", "00:59", "59s", "59s"},    {61, "00:01:01", "01:01", "1m", "1m 1s"},
      {3600, "01:00:00", "01:00:00", "1h", "1h"}, {7260, "02:01:00", "2h 1m", "2h", "2h 1m"},
      {86400, "24:00:00", "0h", "1d", "1d"},      {90000, "1d 1h", "1h", "1d", "1d"},
      {172800, "2d", "0h", "2d", "2d"},
  };
  using namespace LongExtensions;
  for (const Case& each : cases) {
    EXPECT_EQ(ToCustomTimeFormat(each.seconds, false), each.daily);
    EXPECT_EQ(ToCustomTimeFormat(each.seconds, true), each.minutely);
    EXPECT_EQ(ToCustomSimplifiedTimeFormat(each.seconds, false), each.shortest);
    EXPECT_EQ(ToCustomSimplifiedTimeFormat(each.seconds, true), each.longer);
  }
  // Only whole days count, and 172799 is one second short of two. Below, a plain subtraction from
  // INT64_MIN would overflow; the answer is 0.
  EXPECT_EQ(DaysElapsedSince(172'799, 0), 1);
  EXPECT_EQ(DaysElapsedSince(INT64_MIN, 200'000), 0);
  // Months count from 1, and numbers outside 1 to 12 are moved to the nearest end.
  EXPECT_EQ(MonthUtils::GetMonthName(0), "January");
  EXPECT_EQ(MonthUtils::GetMonthName(13), "December");
}

TEST(MathUtilsTest, HalvesRoundUpAndNothingOverflows) {
  EXPECT_EQ(MathUtils::RoundToInt(2.5f), 3);
  // Halves go towards positive infinity, so -2.5 gives -2, where std::round would give -3.
  EXPECT_EQ(MathUtils::RoundToInt(-2.5f), -2);
  EXPECT_EQ(MathUtils::RoundToInt(1e20f), INT32_MAX);
  EXPECT_EQ(MathUtils::RoundToBigInteger(1e20).ToString(), Ten(20).ToString());
  EXPECT_EQ(MathUtils::RoundToBigInteger(std::nan("")).ToString(), "0");
  // An input range of no width would divide by zero; the lower output bound is returned instead.
  EXPECT_EQ(MathUtils::Map(5, 3, 3, 0, 10), 0);
  EXPECT_THROW(Ten(2) / 0, std::domain_error);
  EXPECT_EQ(ColorExtention::With(Color32{1, 2, 3, 4}, {.g = 9}), (Color32{1, 9, 3, 4}));
  // Only fields that are named change. An x of 0 is a given value and not the same as leaving x
  // out, as y is here.
  EXPECT_EQ(VectorUtils::With(Vec3(1, 2, 3), {.x = 0, .z = 5}), Vec3(0, 2, 5));
}

TEST(BitIteratorTest, VisitsSetBitsInOrder) {
  const auto indices = [](auto mask) {
    std::vector<int> found;
    for (int index : IterateBitIndices(mask)) found.push_back(index);
    return found;
  };
  EXPECT_THAT(indices(0x8000'0005u), testing::ElementsAre(0, 2, 31));
  // A signed -1 is extended to 64 bits and all of them are set, while the unsigned mask above
  // gains only zeros.
  EXPECT_EQ(indices(-1).size(), 64u);
  EXPECT_TRUE(indices(0).empty());
}

TEST(RandomizerTest, ShuffleReachesEveryOrder) {
  Random random(1);
  std::set<std::vector<int>> orders;
  for (int i = 0; i < 100; ++i) {
    std::vector<int> list{1, 2, 3};
    Shuffle(list, random);
    orders.insert(list);
  }
  // Three items have 3! = 6 orders, and 100 shuffles must produce each at least once.
  EXPECT_EQ(orders.size(), 6u);
}

TEST(RandomizerTest, DrawsByWeightAndForgetsRemovedItems) {
  Random random(1);
  Randomizer<int> randomizer;
  randomizer.AddItem({1, 0.1f});
  randomizer.AddItem({2, 0.3f});
  std::map<int, int> draws;
  for (int i = 0; i < 4000; ++i) ++draws[randomizer.Get(random)];
  // Weights are relative and need not add up to 1: 0.3 of 0.4 is three quarters, 3000 of 4000
  // draws. The tolerance of 120 is more than four standard deviations.
  EXPECT_NEAR(draws[2], 3000, 120);

  randomizer.RemoveItem(2);
  // Removing an item that was never added does nothing, and drawing from an empty set gives a
  // value-initialized item, 0.
  randomizer.RemoveItem(7);
  EXPECT_EQ(randomizer.Get(random), 1);
  randomizer.RemoveItem(1);
  EXPECT_EQ(randomizer.Get(random), 0);
}

}  // namespace
}  // namespace peel
