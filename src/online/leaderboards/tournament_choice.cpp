/*
 * Picks the tournaments a player takes part in from their country and region limits, and finds the
 * one whose window changes next. Open tournaments win over the wildcard ones, which serve only
 * when nothing else fits.
 */
#include "online/leaderboards/tournament_choice.h"

#include <algorithm>

namespace peel {
namespace {

const TournamentRegion& RegionsOf(const TournamentData& tournament) {
  // Static because a reference to it is returned. Its empty lists mean that nothing is limited.
  static const TournamentRegion everywhere;
  const bool isLimited = tournament.metadata && tournament.metadata->allowedRegions;
  return isLimited ? *tournament.metadata->allowedRegions : everywhere;
}

bool IsOnly(const std::vector<std::string>& codes, std::string_view code) {
  return codes.size() == 1 && codes.front() == code;
}

// Needs a non-empty list. A region is assigned only if the drawn tournament names exactly one
// country and one sub-region; otherwise the choice leaves it unset.
TournamentChoice DrawOne(const std::vector<TournamentData>& open, Random& random) {
  const TournamentData& drawn =
      open[static_cast<size_t>(random.Range(0, static_cast<int>(open.size())))];
  const auto& [countries, subRegions] = RegionsOf(drawn);
  const bool namesOneRegion = countries.size() == 1 && subRegions.size() == 1;
  return {{drawn}, namesOneRegion ? std::optional(subRegions.front()) : std::nullopt};
}

}  // namespace

TournamentChoice ChooseTournaments(const std::vector<TournamentData>& all,
                                   std::string_view countryCode, bool hasRegion, Random& random) {
  std::vector<TournamentData> open;
  const TournamentData* wildcardCountry = nullptr;
  const TournamentData* wildcardRegion = nullptr;
  for (const TournamentData& tournament : all) {
    const auto& [countries, subRegions] = RegionsOf(tournament);
    if (countries.empty()) {
      open.push_back(tournament);
    } else if (IsOnly(countries, WildcardCountryCode)) {
      // Tested before the country match, so a tournament for "US" alone is a fallback for players
      // from there too. With "US" and "CA" listed it is matched like any other.
      wildcardCountry = &tournament;
    } else if (std::find(countries.begin(), countries.end(), countryCode) == countries.end()) {
      continue;
    } else if (subRegions.empty() || !hasRegion) {
      // A player without a region also gets the tournaments limited to sub-regions, since the draw
      // may then assign one.
      open.push_back(tournament);
    } else if (IsOnly(subRegions, WildcardRegionCode)) {
      wildcardRegion = &tournament;
    }
  }
  if (!open.empty()) return hasRegion ? TournamentChoice{std::move(open)} : DrawOne(open, random);
  // The fallback within the player's country is closer than the one for any country, so it goes
  // first.
  const TournamentData* fallback = wildcardRegion ? wildcardRegion : wildcardCountry;
  return fallback ? TournamentChoice{{*fallback}} : TournamentChoice{};
}

const TournamentData* ClosestTournament(const std::vector<TournamentData>& tournaments,
                                        int64_t nowUnixSeconds) {
  const auto nextChange = [nowUnixSeconds](const TournamentData& tournament) {
    // At time 100, a window from 150 to 300 counts as 150 and one from 50 to 120 as 120, so the
    // running one is closer.
    return tournament.startActive > nowUnixSeconds ? tournament.startActive : tournament.endActive;
  };
  const TournamentData* closest = nullptr;
  for (const TournamentData& tournament : tournaments) {
    if (tournament.id == GlobalTournament) continue;
    // The strict comparison keeps the earlier entry on a tie. The result points into the caller's
    // vector and is valid only as long as that is unchanged.
    if (!closest || nextChange(tournament) < nextChange(*closest)) closest = &tournament;
  }
  return closest;
}

}  // namespace peel
