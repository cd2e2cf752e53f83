#pragma once

#include "engine/base/json_reader.h"

namespace peel {

/// Reads what the scenes need of the configuration, and tells the world what each is made of.
void DefineScenes(const JsonReader& config);

}  // namespace peel
