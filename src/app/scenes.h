#pragma once

#include "engine/base/json_reader.h"

namespace peel {

/// Reads what the scenes need of the configuration, and tells the world what each is made of.
/// "Main" loads with the splash alone, which is all that its first frame shows.
void DefineScenes(const JsonReader& config);

/// Loads "Main" with the splash alone, unless it is loaded already.
void LoadSplash();
/// Loads "Main", or puts the rest of it together behind the splash that is showing. The rest
/// wakes in the order of `scenes.cpp`, the hub first, which loads the save.
void LoadMain(const JsonReader& config);

}  // namespace peel
