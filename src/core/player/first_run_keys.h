#pragma once

#include <string_view>

// Keys of the player data whose mere presence matters at start-up, which fills in the absent ones.
namespace peel {

inline constexpr std::string_view PrefsHintUsed = "powerup_hint_used";
inline constexpr std::string_view PrefsCompassUsed = "powerup_compass_used";
inline constexpr std::string_view PrefsWelcomeGiftEligible = "welcome_gift_eligible";

}  // namespace peel
