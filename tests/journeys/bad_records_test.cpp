#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

using testing::HasSubstr;

/// Where a damaged record comes from: the phone's own save, or the cloud copy that a reinstall
/// restores.
enum class Source { Device, Cloud };

class BadRecords : public Journey, public testing::WithParamInterface<Source> {
 protected:
  /// A first session that places three stickers of the first book, then saves with `value` under
  /// `key`, as a damaged save would hold it. The game is then gone; a cloud copy replaces the
  /// phone.
  void SaveDamaged(std::string_view key, std::string_view value) {
    Launch();
    Do({"ready", "place 3"});
    Do(std::string("set ") + std::string(key) + " " + std::string(value));
    Do("pause");
    Kill();
    if (GetParam() == Source::Cloud) {
      files.Write(folder.Path("remote/savedata"), files.Read(DevicePath("save.dat")));
      files.Remove(DevicePath());
    }
  }

  std::vector<std::string> CriticalErrors() {
    std::vector<std::string> messages;
    for (const JsonReader& line : Journal("analytics", "error")) {
      if (line["data"]["type"].Text() != "Critical") continue;
      messages.push_back(line["data"]["message"].Text());
    }
    return messages;
  }
};

TEST_P(BadRecords, AnUnreadableRecordIsDroppedAndEverythingElseLoads) {
  SaveDamaged("world_info_2", R"({"placedStickers":[0,1,"x"]})");
  Launch();
  EXPECT_EQ(Do("ready")["scene"].Text(), "Menu");
  EXPECT_THAT(CriticalErrors(), testing::Contains(HasSubstr("world_info_2")));
  EXPECT_FALSE(Get("world_info_2"));
  EXPECT_EQ(Get("currency_key"), "25");
  EXPECT_EQ(Do({"open main 1", "ready", "level"})["placed"].Int(), 3);
  EXPECT_EQ(Do({"open main 2", "ready", "level"})["placed"].Int(), 0);

  // Reported once: the next save leaves the record out.
  Do("pause");
  const size_t reported = CriticalErrors().size();
  Launch();
  Do("ready");
  EXPECT_EQ(CriticalErrors().size(), reported);
}

TEST_P(BadRecords, ABoardThatListsOneStickerManyTimesCountsItOnce) {
  std::string placed = "0";
  for (int more = 1; more < 31; ++more) placed += ",0";
  SaveDamaged("world_info_3", R"({"placedStickers":[)" + placed + "]}");
  Launch();
  Do("ready");
  const auto money = Get("currency_money");

  const JsonReader level = Do({"open main 3", "ready", "step 3", "level"});
  ASSERT_LE(level["total"].Int(), 31);
  EXPECT_EQ(level["placed"].Int(), 1);
  EXPECT_FALSE(level["finished"].Bool());
  EXPECT_FALSE(Get("level_main_3"));
  EXPECT_EQ(Get("currency_money"), money);
}

INSTANTIATE_TEST_SUITE_P(, BadRecords, testing::Values(Source::Device, Source::Cloud),
                         [](const auto& source) {
                           return source.param == Source::Device ? "FromTheDevice"
                                                                 : "FromARestoredCloudCopy";
                         });

}  // namespace
}  // namespace peel
