#pragma once

#include "engine/ui/image.h"

namespace peel {

/// The image that stands for a widget: its own, else the face of a button or card, else the first.
inline Image* MainImageOf(const Node& node) {
  if (Image* own = node.Find<Image>()) return own;
  for (const auto& image : node.FindAllInChildren<Image>(Search::IncludeInactive)) {
    if (image->GetNode().Name() == "face") return image.Get();
  }
  return node.FindInChildren<Image>(Search::IncludeInactive);
}

}  // namespace peel
