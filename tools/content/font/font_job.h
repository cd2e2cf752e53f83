#pragma once

#include "content/bake/oven.h"

namespace peel::content {

/// Bakes the game's typeface, and a fallback for the characters that it lacks, into one distance
/// field and its glyph table.
void AddFontJob(Oven& oven, const Path& contentFolder);

}  // namespace peel::content
