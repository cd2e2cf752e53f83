#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/player/records.h"

namespace peel {

/// What the player data asks of the features above it. The application fills these in; until it
/// does, each gives the neutral answer.
struct UserDataHooks {
  /// The linear first-time flow as the running scene saw it when it started: the level's switch
  /// while a level is open, else the menu's.
  std::function<bool()> isLinearFtueEnabled = [] { return false; };
  std::function<bool()> isWeeklyLeaderboardEnabled = [] { return false; };

  /// The player's id on the game server, once connected.
  std::function<std::optional<std::string>()> serverUserId = [] { return std::nullopt; };
  std::function<void(int64_t score)> submitLeaderboardScore = [](int64_t) {};
  std::function<void(const ProfileData& profile, std::function<void()> onDone)> updateProfile =
      [](const ProfileData&, const std::function<void()>&) {};

  /// Counts spent keys towards the collection event, when the live-ops profile is ready.
  std::function<void(int64_t keys)> addToCollectionEvent = [](int64_t) {};

  /// The hooks of this process.
  static UserDataHooks& Get() {
    static UserDataHooks hooks;
    return hooks;
  }
};

}  // namespace peel
