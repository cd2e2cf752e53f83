#pragma once

#include <string_view>

#include "core/kit/element.h"

namespace peel {

/// The widget at a path of names below `root`, such as "popup/section/buttonBuy": each name is
/// looked for below the one before it, active or not. Throws when one is missing.
inline Node& WidgetAt(Node& root, std::string_view path) {
  Node* node = &root;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    node = &ui::PartOf(*node, path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return *node;
}

}  // namespace peel
