#pragma once

#include <cstdint>
#include <map>

namespace peel {

class LevelMode;
struct LevelMetadata;

/// The level number of the metadata that a placeholder card shows.
inline constexpr int ComingSoonLevel = 0;

/// Throws when the content has no such book.
const LevelMetadata& MetadataOf(const LevelMode& mode, int64_t level);

/// A count as a card prints it.
struct BookProgress {
  int shown = 0;
  int target = 0;

  bool operator==(const BookProgress&) const = default;
};

/// With a `partialTarget` above 0, the book's other stickers were placed for the player, and only
/// those beyond them count.
BookProgress ProgressOf(int placed, int total, int partialTarget);

/// How many stickers a first-time Normal book asks for; 0 when it asks for all.
int PartialTargetOf(const std::map<int, int>& ftueCounts, int level);

/// Whether the book has a score, or a sticker in it.
bool HasPlayedBook(const LevelMode& mode, int64_t level);

/// A book of the chain opens when its turn has come, or when it was played before.
bool IsLockedByLinearProgression(const LevelMode& mode, int64_t level);
bool IsLockedByNonLinearProgression(int64_t level);

}  // namespace peel
