/*
 * Turns the server's JSON answer into a TournamentResult, with a default for each scalar field
 * that is absent.
 */
#include "online/weekly/tournament_result.h"

#include "engine/base/json_reader.h"

namespace peel {

TournamentResult TournamentResult::Read(const JsonReader& json) {
  TournamentResult result{.success = json["success"].BoolOr(false),
                          .endTime = json["endTime"].Int64Or(0),
                          .records = json["records"].TextsOrNone()};
  // An empty list still sets the optional; it stays unset only when the field is absent.
  if (const JsonReader rewards = json["rewards"]; rewards.IsPresent()) {
    result.rewards.emplace();
    for (const JsonReader& reward : rewards.Items()) {
      result.rewards->push_back({reward["rewardId"].TextOr(""), reward["value"].IntOr(0)});
    }
  }
  return result;
}

}  // namespace peel
