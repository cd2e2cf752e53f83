#pragma once

namespace peel {

class JsonReader;
class Node;
struct MenuView;

/// Adds the library, the Progress, Complete and premium pages, the chest, the replay popup and the
/// settings. It goes after the book cards, which it sorts.
void AddLibraryToMenu(Node& root, const MenuView& view, const JsonReader& config);

}  // namespace peel
