#pragma once

#include <cstdint>
#include <vector>

namespace peel {

class JsonReader;
class LevelMode;

/// A Premium book that is inserted into the chain.
struct InstantiatedPremiumLevel {
  int atLevel = 0;  ///< Its position in the finished chain.
  int levelNumber = 0;
};

/// The order in which a new player meets the books: the Normal ones, with Premium books inserted
/// among them and Hard books in place of some. Positions count from 1, and both lists ascend.
struct LinearChain {
  struct Entry {
    const LevelMode* mode;
    int64_t level;

    bool operator==(const Entry&) const = default;
  };

  /// Throws, naming the field, unless the lists ascend, stay inside the chain and share no
  /// position.
  static LinearChain Read(const JsonReader& json, int64_t normalLevelCount);

  int64_t Length(int64_t normalLevelCount) const;
  /// A Hard book carries the number of the Normal book that it replaces.
  Entry At(int64_t position) const;
  /// 0 for a book outside the chain. Normal and Hard books of one number share their position.
  int64_t PositionOf(const LevelMode& mode, int64_t level) const;

  std::vector<InstantiatedPremiumLevel> instantiatedPremiumLevels;
  std::vector<int> hardLevels;
};

}  // namespace peel
