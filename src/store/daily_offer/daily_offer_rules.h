#pragma once

#include <string_view>
#include <vector>

#include "engine/base/date_time.h"

/// The arithmetic of the daily offer, apart from any screen.
namespace peel::daily_offer {

/// The offers in turn, from a list such as "0, 1, 2". Anything else gives 0, 1, 2.
std::vector<int> ParseRotation(std::string_view text);
/// Today's offer: the rotation is followed day by day through the month, from the 1st.
int RotationIndex(const std::vector<int>& rotation, DateTime now);
/// A whole number, or else 0; never below 0.
int ParseIndex(std::string_view text);
/// The midnight that follows `now`.
DateTime NextMidnight(DateTime now);
/// Whether the day's purchases have run out: the stored refresh time has come, or was never set.
bool IsRefreshDue(bool hasNextTimestamp, DateTime next, DateTime now);

}  // namespace peel::daily_offer
