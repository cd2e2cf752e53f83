#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/random.h"
#include "online/leaderboards/leaderboard_records.h"

namespace peel {

/// The worldwide badge tournament.
inline constexpr std::string_view GlobalTournament = "GLOBAL";
/// A tournament for this country alone is the fallback for players of any country.
inline constexpr std::string_view WildcardCountryCode = "US";
/// A tournament for this sub-region alone is the fallback within its country.
inline constexpr std::string_view WildcardRegionCode = "**";

struct TournamentChoice {
  std::vector<TournamentData> tournaments;
  /// The region that a player without one has been drawn into.
  std::optional<std::string> assignedRegion;
};

/// The tournaments for a player of that country. One without a region gets one of them at random.
TournamentChoice ChooseTournaments(const std::vector<TournamentData>& all,
                                   std::string_view countryCode, bool hasRegion, Random& random);

/// The one, other than the global one, that starts or else ends soonest; null when there is none.
const TournamentData* ClosestTournament(const std::vector<TournamentData>& tournaments,
                                        int64_t nowUnixSeconds);

}  // namespace peel
