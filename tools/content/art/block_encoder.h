#pragma once

#include <string>

#include "engine/assets/bitmap.h"

namespace peel::content {

/// The blocks of `engine/assets/block_compression.h` for an opaque picture, rows of blocks from
/// the top. Each block's colours are fitted along the line that best spans them. Throws on a pixel
/// that is not opaque, which the blocks cannot hold.
std::string EncodeBlocks(const Bitmap& opaque);
/// The alpha and colour blocks of a picture in straight alpha. Each colour counts as much as it
/// shows, so a transparent pixel's counts for nothing unless its whole block is transparent.
/// Transparent and opaque pixels stay exactly so.
std::string EncodeStraightBlocks(const Bitmap& straight);

}  // namespace peel::content
