/*
 * Draws one of two power-ups by a single random value, and lays out a picture that is the same
 * whichever is drawn.
 */
#include "level_ui/gift/power_up_gift.h"

#include "core/kit/containers.h"
#include "core/kit/pictures.h"
#include "economy/reward_library.h"
#include "engine/base/random.h"

namespace peel {

RewardPtr DrawPowerUpGift() {
  return Random::Shared().Value() < 0.5f ? RewardLibrary::Hint() : RewardLibrary::Compass();
}

ui::Element PowerUpGiftPicture() {
  using namespace ui;
  constexpr float RaysSize = 580;
  constexpr float Height = 480;
  constexpr float Lean = 14;
  // The outer icons lean by 14 and -14, mirrored about the upright box.
  return Row{Icon("light-bulb", IconSize::Large).Rotate(Lean),
             Icon("wrapped-gift", IconSize::Hero).Name("iconGift"),
             Icon("compass", IconSize::Large).Rotate(-Lean)}
      .Gap(space::Small)
      .Height(Height)
      .Behind(Rays(RaysSize));
}

}  // namespace peel
