#pragma once

namespace peel {

/// Notes in the save when, and with which version, the player first started the game.
class Tracker {
 public:
  Tracker() = delete;

  static void InitializeSession();
};

}  // namespace peel
