#pragma once

#include "engine/base/json_reader.h"

namespace peel {

class Node;

/// The splash, which "Main" holds alone for its first frame.
void AddSplashToMain(Node& root);

/// Adds the hub, the application controller and their helpers to "Main", beside the splash. It
/// must come first, since the hub loads the save as it wakes. A bad value in `config` throws a
/// DataError.
void AddShellToMain(Node& root, const JsonReader& config);

}  // namespace peel
