#pragma once

#include "engine/base/clock.h"
#include "engine/scene/node.h"

namespace peel::ui {

/// Turns its node clockwise for ever, in real time: rays and spinners.
class Spin : public Component {
 public:
  explicit Spin(float degreesPerSecond) : degreesPerSecond(degreesPerSecond) {}

 private:
  void Update() override {
    const float turned = GetNode().Rotation() - degreesPerSecond * Clock::Get().RealDeltaTime();
    GetNode().SetRotation(std::fmod(turned, 360.0f));
  }

  float degreesPerSecond;
};

}  // namespace peel::ui
