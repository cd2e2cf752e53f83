/*
 * Turns the blimp's JSON into a BlimpSettings, checking each number against its range as it is
 * read. Load fetches the content file and hands it to Read, which can be given another reader as
 * well.
 */
#include "ads/blimp/blimp_settings.h"

#include <limits>

#include "economy/reward_library.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

constexpr float Most = std::numeric_limits<float>::max();

/// A speed or a time of 0 would stall the blimp, or divide by nothing.
float Positive(const JsonReader& field) {
  // The range takes in every finite float, so that zero and negative values reach the test below
  // and get its message.
  const float value = field.Float(-Most, Most);
  if (value <= 0) field.Fail("must be above 0");
  return value;
}

}  // namespace

BlimpSettings BlimpSettings::Read(const JsonReader& file) {
  // A new setting needs its key here as well as a read below.
  file.AllowOnly({"speedOffScreen", "speedInScreen", "durationIdleMin", "durationIdleMax",
                  "durationOffStage", "durationInStage", "blimpPadding", "xMovementMultiplier",
                  "yMovementMultiplier", "movementModifier", "scaleMagnitude", "scaleSpeed",
                  "startAtLevel", "reward"});
  BlimpSettings settings;
  settings.speedOffScreen = Positive(file["speedOffScreen"]);
  settings.speedInScreen = Positive(file["speedInScreen"]);
  settings.durationIdleMin = file["durationIdleMin"].Int(1, 3600);
  // The maximum is excluded, so it has to be at least one above the minimum: 3 and 4 always give
  // 3. The limit of 3601 leaves one valid maximum even for a minimum of 3600.
  settings.durationIdleMax = file["durationIdleMax"].Int(settings.durationIdleMin + 1, 3601);
  settings.durationOffStage = Positive(file["durationOffStage"]);
  settings.durationInStage = Positive(file["durationInStage"]);
  settings.blimpPadding = file["blimpPadding"].Float(0, 1000);
  settings.xMovementMultiplier = file["xMovementMultiplier"].Float(0, 10);
  settings.yMovementMultiplier = file["yMovementMultiplier"].Float(0, 10);
  settings.movementModifier = file["movementModifier"].Float(0, 100);
  settings.scaleMagnitude = file["scaleMagnitude"].Float(0, 1);
  settings.scaleSpeed = file["scaleSpeed"].Float(0, 100);
  settings.startAtLevel = file["startAtLevel"].Int(1, std::numeric_limits<int>::max());
  settings.reward = RewardLibrary::Get().Read(file["reward"]);
  return settings;
}

BlimpSettings BlimpSettings::Load() { return Read(JsonReader::LoadContent("ads/blimp.json")); }

}  // namespace peel
