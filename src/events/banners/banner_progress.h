#pragma once

#include <cstddef>
#include <vector>

namespace peel {

struct LevelMetadata;

/// The smallest fill that a banner's bar shows once there is any progress, so that it can be seen.
inline constexpr float MinProgressBarValue = 0.025f;

/// The fill of an event's bar: an equal share for each milestone, the one in progress in
/// proportion to the stickers placed towards it.
float BannerProgressValue(int placed, const std::vector<int>& targets);

/// Where checkpoint `index` of `count` stands along a bar of a book with `stickerCount` stickers,
/// from 0 at its left end to 1 at its right. Whole steps of stickers, so the last may fall short.
float CheckpointFraction(int index, int count, int stickerCount);

/// Refuses a book whose bar would divide by zero: one without stickers, or a bar without
/// checkpoints. The error names the book's file and the field.
void CheckBannerData(const LevelMetadata& book, std::size_t checkpointCount);

}  // namespace peel
