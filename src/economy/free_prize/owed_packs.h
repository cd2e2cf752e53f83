#pragma once

#include <string_view>

#include "economy/reward_so.h"

/// The card packs of a claimed free prize. They wait in the save until they are given, so that
/// quitting before the gift is opened does not lose them.
namespace peel::OwedPacks {

inline constexpr std::string_view PrefsOwedPacks = "freeprize_owed_packs";

/// Notes each pack among `rewards`. The caller saves.
void Add(const RewardList& rewards);
bool Any();
/// Has the player open them, one after the other.
void GiveAll();

}  // namespace peel::OwedPacks
