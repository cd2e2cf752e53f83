#pragma once

#include "engine/render/graphics.h"
#include "engine/render/renderer.h"

namespace peel {

/// Makes the renderers on and below its node sort as one thing; their own layers and orders only
/// rank them among themselves. Of nested groups, the outermost counts.
class SortingGroup : public Component, public Sortable {
 protected:
  void BeforeWake() override { Graphics::Get().Register(*this); }
};

}  // namespace peel
