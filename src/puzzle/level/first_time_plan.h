#pragma once

#include <map>
#include <vector>

namespace peel {

/// How a level eases a new player in: by leaving only its first stickers to place (a count level),
/// or by showing its slots a few at a time (a reveal level).
struct FirstTimePlan {
  using CountTable = std::map<int, int>;
  using RevealTable = std::map<int, std::vector<int>>;

  bool hasFTUE = false;
  int count = 0;
  std::vector<int> revealList;  ///< How many stickers each step adds.

  /// An entry of 0 makes a first-time level with neither look, if the next level has an entry.
  static FirstTimePlan For(int level, const CountTable& counts, const RevealTable& reveals);

  /// How many stickers show at a step; `stickerCount` once the steps have run out.
  int RevealDistance(int step, int stickerCount) const;
};

}  // namespace peel
