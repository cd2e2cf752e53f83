#pragma once

#include "economy/reward_so.h"

namespace peel {

class JsonReader;

/// How the blimp flies and what it carries, from content/ads/blimp.json.
struct BlimpSettings {
  float speedOffScreen = 2.5f;  ///< World units a second, outside the camera's view,
  float speedInScreen = 1.25f;  ///< and inside it.
  /// Whole seconds between moves on stage, the maximum excluded.
  int durationIdleMin = 3, durationIdleMax = 5;
  float durationOffStage = 180;
  float durationInStage = 30;
  float blimpPadding = 100;  ///< Screen pixels kept free at the edges.
  float xMovementMultiplier = 0.1f, yMovementMultiplier = 0.25f, movementModifier = 5;
  float scaleMagnitude = 0.05f, scaleSpeed = 1;
  int startAtLevel = 2;  ///< The first normal level with a blimp.
  RewardPtr reward;

  static BlimpSettings Read(const JsonReader& file);
  static BlimpSettings Load();
};

}  // namespace peel
