#pragma once

#include "engine/scene/node.h"

namespace peel {

class ClickableSprite;
class SpriteRenderer;
class WorldText;

/// The blimp's pieces in the level's world. The root flies and turns; the icon bobs and pulses
/// inside it, and carries the reward and the tap target along.
struct BlimpView {
  Ref<Node> blimp;
  Ref<Node> scaler;
  Ref<SpriteRenderer> icon;
  Ref<SpriteRenderer> rewardIcon;
  /// The amount sits at its anchor beside the reward icon.
  Ref<Node> textAmountAnchor;
  Ref<WorldText> textAmount;
  Ref<ClickableSprite> clickable;
};

/// Builds it below `parent`, hidden.
BlimpView BuildBlimpView(Node& parent);

}  // namespace peel
