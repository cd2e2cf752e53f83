#include <algorithm>
#include <filesystem>

#include "journeys/journey.h"

namespace peel {
namespace {

class MonkeyJourney : public Journey, public testing::WithParamInterface<std::string> {
 protected:
  MonkeyJourney() { playsOnBoarding = true; }
};

// A fresh install opens in the first level, and a player who comes back opens in the menu, where
// the roads differ: the monkey plays both.
TEST_P(MonkeyJourney, RandomPlayBreaksNothingAndTheSaveStillLoads) {
  const std::string road = GetParam();
  const std::string config = road == "default" ? ConfigFile("{}") : Preset(road);
  Launch({"--config", config, "--seed", "7"});
  Do({"ready", "monkey 250", "pause"});

  Launch({"--config", config});
  Do("ready");
  const std::string scenes = Do("monkey 250")["scenes"].Dump();
  EXPECT_NE(scenes.find("\"Menu\""), std::string::npos) << scenes;
  Do("pause");
  // Not always 2: the monkey may have deleted the account.
  const int launches = std::stoi(Get("session_count").value_or("0"));
  Launch({"--config", config});
  Do("ready");
  EXPECT_EQ(Get("session_count"), std::to_string(launches + 1));
}

// A new preset is played as soon as it is in the folder.
std::vector<std::string> Roads() {
  std::vector<std::string> roads;
  for (const auto& preset : std::filesystem::directory_iterator(SourcePath("config/presets"))) {
    roads.push_back(preset.path().stem().string());
  }
  std::sort(roads.begin(), roads.end());
  roads.insert(roads.begin(), "default");
  return roads;
}

INSTANTIATE_TEST_SUITE_P(EachRoad, MonkeyJourney, testing::ValuesIn(Roads()), [](const auto& info) {
  // A test's name holds no hyphen.
  std::string name = info.param;
  std::ranges::replace(name, '-', '_');
  return name;
});

}  // namespace
}  // namespace peel
