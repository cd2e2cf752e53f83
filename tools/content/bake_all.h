#pragma once

#include "content/bake/oven.h"

namespace peel::content {

/// Brings `outputFolder` up to date with everything in `contentFolder`.
/// Throws a ContentError for faults that show before any job runs.
BakeReport BakeAll(const Path& contentFolder, const Path& outputFolder);

}  // namespace peel::content
