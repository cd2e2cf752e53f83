#pragma once

#include "engine/base/json_reader.h"

namespace peel {

class Node;
struct MenuView;

/// Adds the live-ops manager and the membership controller to "Main". `config` is the whole
/// configuration; a bad value throws a DataError.
void AddStoreToMain(Node& root, const JsonReader& config);

/// The shop as the menu's Shop page.
void AddShopToMenu(Node& root, const MenuView& menu);
/// The shop as an overlay over a level.
void AddShopToLevel(Node& root);

}  // namespace peel
