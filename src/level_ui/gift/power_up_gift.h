#pragma once

#include "core/kit/element.h"
#include "economy/reward_so.h"

namespace peel {

/// What a gift in a level holds: one hint or one compass, with even chances.
RewardPtr DrawPowerUpGift();

/// A present in rays of light, between the two things that it may hold. Its part is "iconGift".
ui::Element PowerUpGiftPicture();

}  // namespace peel
