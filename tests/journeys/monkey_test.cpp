#include "journeys/journey.h"

namespace peel {
namespace {

class MonkeyJourney : public Journey, public testing::WithParamInterface<const char*> {};

TEST_P(MonkeyJourney, RandomPlayBreaksNothingAndTheSaveStillLoads) {
  const std::string road = GetParam();
  const std::string config = road == "default" ? ConfigFile("{}") : Preset(road);
  Launch({"--config", config, "--seed", "7"});
  Do({"ready", "monkey 250", "pause"});
  // Not always 1: the monkey may have deleted the account.
  const int launches = std::stoi(Get("session_count").value_or("0"));
  Launch({"--config", config});
  Do("ready");
  EXPECT_EQ(Get("session_count"), std::to_string(launches + 1));
}

INSTANTIATE_TEST_SUITE_P(EachRoad, MonkeyJourney,
                         testing::Values("default", "classic", "city", "members", "premium"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace peel
