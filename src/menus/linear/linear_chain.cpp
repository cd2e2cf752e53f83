/*
 * Converts between positions in the chain and the books that stand there. Read checks the two
 * lists once, and At and PositionOf then rely on their order to count the Premium books before a
 * position.
 */
#include "menus/linear/linear_chain.h"

#include <algorithm>

#include "core/levels/level_mode.h"
#include "engine/base/json_reader.h"
#include "engine/base/math.h"

namespace peel {
namespace {

// Positions are stored as int, so the limit is capped even if the chain is longer. An equal
// position fails too, which rules out duplicates.
int ReadPosition(const JsonReader& field, int previous, int64_t last) {
  const auto position = static_cast<int>(field.Int64(1, std::min<int64_t>(last, INT32_MAX)));
  if (position <= previous) field.Fail("must be above the position before it");
  return position;
}

}  // namespace

LinearChain LinearChain::Read(const JsonReader& json, int64_t normalLevelCount) {
  json.AllowOnly({"hardLevels", "instantiatedPremiumLevels"});
  LinearChain chain;
  int previous = 0;
  for (const JsonReader& book : json["instantiatedPremiumLevels"].Items()) {
    // The limit grows with each book added: with 10 Normal books the first Premium book may stand
    // at 10 at most, the second at 11.
    previous = ReadPosition(book["atLevel"], previous, chain.Length(normalLevelCount));
    chain.instantiatedPremiumLevels.push_back({previous, book["levelNumber"].Int(1, INT32_MAX)});
  }
  previous = 0;
  for (const JsonReader& position : json["hardLevels"].Items()) {
    // At needs the complete Premium list to tell what stands here, so the Hard list is read
    // second.
    previous = ReadPosition(position, previous, chain.Length(normalLevelCount));
    if (*chain.At(previous).mode == LevelMode::Premium) position.Fail("is a Premium book's place");
    chain.hardLevels.push_back(previous);
  }
  return chain;
}

int64_t LinearChain::Length(int64_t normalLevelCount) const {
  return normalLevelCount + std::ssize(instantiatedPremiumLevels);
}

// Each Premium book before the position takes one off the number. With Premium books at 3 and 6,
// position 5 has one before it and gives book 4, Hard if 5 is in the Hard list and Normal
// otherwise.
LinearChain::Entry LinearChain::At(int64_t position) const {
  int64_t level = position;
  for (const InstantiatedPremiumLevel& book : instantiatedPremiumLevels) {
    if (book.atLevel == position) return {&LevelMode::Premium, book.levelNumber};
    if (book.atLevel < position) --level;
  }
  const bool isHard = std::ranges::binary_search(hardLevels, position);
  return {isHard ? &LevelMode::Hard : &LevelMode::Normal, level};
}

int64_t LinearChain::PositionOf(const LevelMode& mode, int64_t level) const {
  if (mode == LevelMode::Premium) {
    const auto book =
        std::ranges::find(instantiatedPremiumLevels, level, &InstantiatedPremiumLevel::levelNumber);
    return book == instantiatedPremiumLevels.end() ? 0 : book->atLevel;
  }
  if (mode != LevelMode::Normal && mode != LevelMode::Hard) return 0;
  int64_t position = level;
  for (const InstantiatedPremiumLevel& book : instantiatedPremiumLevels) {
    // Compares with the shifted position, not the level, which works only in ascending order. With
    // Premium books at 3 and 6, level 5 moves to 6 and then to 7. The addition saturates because
    // the level may be near the int64 limit.
    if (book.atLevel <= position) position = SaturatingAdd<int64_t>(position, 1);
  }
  return position;
}

}  // namespace peel
