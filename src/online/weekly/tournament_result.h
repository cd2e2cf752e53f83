#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace peel {

class JsonReader;

/// Crowns that a finished weekly window pays.
struct TournamentReward {
  std::string rewardId;
  int32_t value = 0;
};

/// The server's answer on how the player did in the window before this one. Only `success` and
/// `rewards` are read; absent rewards differ from none.
struct TournamentResult {
  bool success = false;
  int64_t endTime = 0;
  std::vector<std::string> records;
  std::optional<std::vector<TournamentReward>> rewards;

  /// Throws a DataError for a field of the wrong kind.
  static TournamentResult Read(const JsonReader& json);
};

}  // namespace peel
