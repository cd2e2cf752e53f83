#pragma once

#include "content/bake/oven.h"

namespace peel::content {

/// One job for each score under sounds/, which bakes it to sounds/<name>.wav.
void AddSoundJobs(Oven& oven, const Path& contentFolder);

}  // namespace peel::content
