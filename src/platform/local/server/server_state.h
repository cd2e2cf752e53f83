#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/local/server/score_board.h"

namespace peel {

/// The player's score on one board, and the window in which it was last seen.
struct StoredScore {
  int32_t score = 0;
  int64_t windowStart = 0;
};

/// How the player did in a window that has ended.
struct StoredResult {
  int32_t rank = 0;
  int32_t score = 0;
  int64_t endTime = 0;
  /// Still to be claimed.
  int32_t crowns = 0;
};

/// All that the stand-in server remembers: its one real player's account and scores.
struct ServerState {
  std::string username;
  std::string displayName;
  std::string avatarUrl;
  /// Unix seconds; 0 until the account is created.
  int64_t updateTime = 0;
  std::vector<std::string> followedUsers;
  std::map<std::string, StoredScore> scores;
  std::map<std::string, StoredResult> results;

  /// Throws when the text is not a state.
  static ServerState Parse(std::string_view text);
  std::string Serialize() const;
};

/// The rules of the stand-in server, apart from connections, delays and files.
struct ServerWorld {
  /// The application identifier, with which the server prefixes its board ids.
  std::string bundleId;
  std::string countryCode;
  std::string userId;
  ServerState state;

  /// The board with a short or prefixed id.
  std::optional<BoardRules> Board(std::string_view id) const;
  std::string LongId(std::string_view shortId) const;

  /// The board's rows, best first.
  std::vector<BoardRow> Rows(const BoardRules& board, int64_t now) const;

  /// Writes the player's score by the board's own rule.
  void Submit(const BoardRules& board, int32_t score, int64_t now);

  /// Writes the player's score whatever it was.
  void Overwrite(const BoardRules& board, int32_t score, int64_t now);

  /// Closes the windows that have ended with the player in them; answers their boards' ids.
  std::vector<std::string> SettleEndedWindows(int64_t now);

  /// Runs a server function. Answers its payload, or nothing when the request is refused.
  std::optional<std::string> Call(std::string_view rpcId, std::string_view request, int64_t now);
};

}  // namespace peel
