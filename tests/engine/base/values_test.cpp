/*
 * Pins down the edges of the basic value types: number conversions, dates, random draws and JSON
 * errors. Inputs that plain arithmetic would overflow on are expected to give the nearest value in
 * range.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/base/date_time.h"
#include "engine/base/json_reader.h"
#include "engine/base/random.h"

namespace peel {
namespace {

TEST(Math, ConversionsAreDefinedForEveryInput) {
  // Ties go to the even neighbour, so 2.5 goes down and 3.5 goes up.
  EXPECT_EQ(RoundToInt(2.5), 2);
  EXPECT_EQ(RoundToInt(3.5), 4);
  EXPECT_EQ(FloorToInt(-0.5), -1);
  EXPECT_EQ(TruncateToInt(NAN), 0);
  EXPECT_EQ(TruncateToInt<int64_t>(1e300), INT64_MAX);
  // The true result, 2147483648, is one more than the type can hold.
  EXPECT_EQ(SaturatingSubtract(0, INT32_MIN), INT32_MAX);
  EXPECT_EQ(SaturatingMultiply(INT32_MAX, -2), INT32_MIN);
}

TEST(DateTime, CountsFromYearOneAndStaysInRange) {
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  const DateTime leapDay = DateTime::FromDate(2024, 2, 29, 13, 5, 9);
  EXPECT_EQ(leapDay.UnixSeconds(), 1'709'211'909);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  EXPECT_EQ(leapDay.AddYears(1).ToString(), "2025-02-28 13:05:09");
  // Three months back is 29 November at 13:05:09, and a day and a half later is 1 December at
  // 01:05:09.
  EXPECT_EQ(leapDay.AddMonths(-3).AddDays(1.5).ToString(), "2023-12-01 01:05:09");
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX).ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(leapDay.AddSeconds(-1e300).ToString(), "0001-01-01 00:00:00");
}

TEST(Random, ASeedRepeatsAndAWholeRangeLeavesOutItsEnd) {
  Random first(7), second(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int draw = first.Range(-1, 2);
    EXPECT_EQ(draw, second.Range(-1, 2));
    seen.insert(draw);
  }
  EXPECT_EQ(seen, (std::set{-1, 0, 1}));
  // An empty range gives its start.
  EXPECT_EQ(first.Range(5, 5), 5);
}

TEST(JsonReader, AnErrorNamesTheFieldAndTheFileThatSetIt) {
  // The patch replaces just the timer; ads.name keeps its value and its source. An error about the
  // timer must therefore blame "patch" and one about the name "base".
  const JsonReader config =
      JsonReader::Parse(R"({"ads": {"timer": 1, "name": 2}, "packs": [{"price": 0.5}]})", "base")
          .Patched(JsonReader::Parse(R"({"ads": {"timer": -3}})", "patch"));
  // The reads are wrapped in functions because the error has to arise inside the matcher, which
  // catches it.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { config["ads"]["timer"].Int(0, 9); }, "patch: ads.timer must be at least 0"},
      {[&] { config["ads"]["name"].Text(); }, "base: ads.name must be text"},
      {[&] { config["shop"]["open"].Bool(); }, "base: shop.open is missing"},
      {[&] { config["packs"].Items()[0]["price"].Int(); }, "packs[0].price must be a whole"},
      {[&] { config["ads"].AllowOnly({"timer"}); }, "ads.name is not a known field"},
      {[] { JsonReader::Parse("{\n,", "broken"); }, "broken: parse error at line 2"},
      {[] { JsonReader::Parse(std::string(999, '['), "deep"); }, "deep: nested too deeply"},
  };
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
  }
}

}  // namespace
}  // namespace peel
