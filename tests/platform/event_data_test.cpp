/*
 * Compares the event writer's JSON with that of nlohmann::json, and checks that a record can be
 * refilled without using the heap. Refilled records are held against fresh ones to catch
 * leftovers.
 */
#include "platform/event_data.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/allocations.h"

namespace peel {
namespace {

std::string AsTheJsonLibraryWritesIt(std::string_view text) {
  // Writes without indentation, leaves non-ASCII text as it is and replaces invalid UTF-8 instead
  // of throwing, so damaged texts have an expected result too.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(EventDataTest, TextsAreWrittenAsTheJsonLibraryWritesThem) {
  std::string everyAscii;
  for (int c = 0; c < 128; ++c) everyAscii += static_cast<char>(c);
  for (const std::string& text :
       {everyAscii, std::string("plain"), std::string(""), std::string("caf\xc3\xa9 \xe2\x98\x95"),
        std::string("damaged \xff\xfe end"), std::string("cut \xe2\x98")}) {
    EXPECT_EQ(EventValue(text).ToJson(), AsTheJsonLibraryWritesIt(text));
  }
}

TEST(EventDataTest, ARecordFilledAgainInPlaceWritesTheSameAndAllocatesNothing) {
  const auto fill = [](EventData& record, int round) -> EventData& {
    return record.Set("unit", round % 2 ? "development-banner" : "development-interstitial")
        .Set("nested", EventData{{"step", round}})
        .Set("revenue", 0.0002)
        .Set("count", round)
        .Set("shown", round % 2 == 0)
        .Set("ids", std::vector<std::string>{"first", "second"});
  };
  EventData kept;
  fill(kept, 0);
  EXPECT_EQ(kept.ToJson(),
            R"({"unit":"development-interstitial","nested":{"step":0},"revenue":0.0002,)"
            R"("count":0,"shown":true,"ids":["first","second"]})");

  std::string line;
  // The rounds alternate between a longer and a shorter unit, so remains of an old value would
  // show.
  for (int round = 1; round < 4; ++round) {
    EventData fresh;
    fill(fresh, round);
    fill(kept, round);
    EXPECT_EQ(kept, fresh);
  }
  line.reserve(256);
  // The nested record and the line's capacity are made before counting starts, so only the refill
  // and the writing are measured.
  const EventData nested{{"step", 7}};
  const AllocationCounter allocations;
  kept.Set("unit", "development-banner").Set("nested", nested).Set("count", 12345);
  line.clear();
  kept.AppendJson(line);
  EXPECT_EQ(allocations.Count(), 0);
  EXPECT_EQ(line, kept.ToJson());
}

}  // namespace
}  // namespace peel
