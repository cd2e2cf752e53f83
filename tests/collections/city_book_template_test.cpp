/*
 * Checks that a city template with bad data is refused when it is parsed, and that its levels must
 * match a cost table. Both tests start from one valid city and spoil a single thing at a time. The
 * spoiled city goes through Serialize and then Parse, so the checks run on written data, and the
 * DataError text must name the fault.
 */
#include "collections/city/city_book_template.h"

#include <gmock/gmock.h>

namespace peel {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

CityBookTemplate GoodCity() {
  CityBookTemplate city{.size = {20, 14},
                        .backgrounds = {{"page_lines", "page_color"}},
                        .portrait = {{0, 0}, {11, 14}},
                        .landscape = {{0, -1}, {20, 12}}};
  for (int building = 0; building < 5; ++building) {
    // The reference holds only until the next emplace_back, which may move the sets, so each turn
    // takes a new one.
    StickerSetTemplate& set = city.stickerSets.emplace_back(
        StickerSetTemplate{.name = "b", .foot = {building - 2.0f, -2}, .sortingOrder = 10});
    for (int level = 0; level < 5; ++level) set.stickerUpgrades.push_back({"b_0", {0, 0}, 100});
  }
  return city;
}

TEST(CityBookTemplateTest, RefusesWhatWouldSendTheCityOutOfRange) {
  // The unspoiled city must parse, or the refusals below might come from the sample itself.
  EXPECT_NO_THROW(CityBookTemplate::Parse(GoodCity().Serialize(), "good"));

  // Messages are matched as substrings. Those that begin with "bad: " also check that the name
  // given to Parse leads the text.
  const std::pair<const char*, void (*)(CityBookTemplate&)> damages[] = {
      {"bad: the city has no buildings", [](auto& city) { city.stickerSets.clear(); }},
      {"bad: the city has no background", [](auto& city) { city.backgrounds.clear(); }},
      {"bad: the city has no size",
       [](auto& city) {
         // One side of zero is enough for a refusal, even with the other at 14.
         city.size = {0, 14};
       }},
      {"bad: landscape has no size",
       [](auto& city) {
         city.landscape.size = {20, -1};
       }},
      {"bad: stickerSets[2] has no levels",
       [](auto& city) { city.stickerSets[2].stickerUpgrades.clear(); }},
      {"stickerSets[1] has a level of negative cost",
       [](auto& city) { city.stickerSets[1].stickerUpgrades[3].cost = -5; }},
      {"stickerSets[4] has a level without a picture",
       [](auto& city) { city.stickerSets[4].stickerUpgrades[0].sprite.clear(); }},
      {"stickerSets[0] has a length out of range",
       [](auto& city) {
         city.stickerSets[0].stickerUpgrades[1].position = {1e9f, 0};
       }},
      {"stickerSets[3] is not above the page",
       [](auto& city) { city.stickerSets[3].sortingOrder = 0; }},
  };
  for (const auto& [message, damage] : damages) {
    CityBookTemplate city = GoodCity();
    damage(city);
    EXPECT_THAT([&] { CityBookTemplate::Parse(city.Serialize(), "bad"); },
                ThrowsMessage<DataError>(HasSubstr(message)));
  }
}

// The first-time road prices every level from a table, which must have a cost for each of them.
TEST(CityBookTemplateTest, FitsOnlyACostTableWithACostForEachLevel) {
  CityBookTemplate city = GoodCity();
  const std::vector<int> table{250, 300, 350, 450, 550};
  EXPECT_NO_THROW(city.RequireFits(table, "city"));
  // Four costs face five levels in every set, and the error names the first set, index 0, after
  // the label passed in.
  EXPECT_THAT([&] { city.RequireFits(std::span(table).first(4), "Items/Building_Paris"); },
              ThrowsMessage<DataError>(
                  HasSubstr("Items/Building_Paris: stickerSets[0] has 5 levels where the cost "
                            "table has 4")));

  // Too few levels are refused as well: this set has 4 against 5 costs, so the counts must be
  // equal.
  city.stickerSets[3].stickerUpgrades.pop_back();
  EXPECT_THAT([&] { city.RequireFits(table, "city"); },
              ThrowsMessage<DataError>(HasSubstr("stickerSets[3] has 4 levels")));
}

}  // namespace
}  // namespace peel
