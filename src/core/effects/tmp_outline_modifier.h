#pragma once

#include "engine/ui/text.h"

namespace peel {

/// Recolours the outline of the text beside it.
class TMPOutlineModifier : public Component {
 public:
  void SetOutlineColor(Color newColor) const { GetNode().Get<Text>().SetOutlineColor(newColor); }
};

}  // namespace peel
