#pragma once

#include "engine/base/json_reader.h"

namespace peel {

class Node;

/// Adds the live-ops manager and the membership controller to "Main". `config` is the whole
/// configuration; a bad value throws a DataError.
void AddStoreToMain(Node& root, const JsonReader& config);

}  // namespace peel
