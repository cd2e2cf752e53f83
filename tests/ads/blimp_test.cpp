#include "ads/blimp/blimp_settings.h"
#include "economy/reward_so.h"
#include "engine/base/json_reader.h"
#include "support/game_test.h"

namespace peel {
namespace {

class Blimp : public GameTest {};

TEST_F(Blimp, CarriesOneHintAndRefusesASpeedOrTimeOfNothing) {
  Launch();
  const BlimpSettings settings = BlimpSettings::Load();
  EXPECT_EQ(settings.startAtLevel, 2);
  EXPECT_EQ(settings.durationOffStage, 180);
  const auto* hint = dynamic_cast<const RewardPowerUpSO*>(settings.reward.get());
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Type(), PowerupType::Hint);
  EXPECT_EQ(hint->Amount(), 1);

  const JsonReader good = JsonReader::LoadContent("ads/blimp.json");
  for (const char* field :
       {"speedOffScreen", "speedInScreen", "durationOffStage", "durationInStage"}) {
    for (const char* bad : {"0", "-1"}) {
      const JsonReader patch =
          JsonReader::Parse(std::string("{\"") + field + "\": " + bad + "}", "patch");
      try {
        BlimpSettings::Read(good.Patched(patch));
        ADD_FAILURE() << field << " " << bad << " was taken";
      } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
      }
    }
  }
}

}  // namespace
}  // namespace peel
