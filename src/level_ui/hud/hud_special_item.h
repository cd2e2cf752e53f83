#pragma once

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace peel {

/// The equipped special item's widget in the bottom bar.
// Not yet built: SpecialItemInGameUI, the compass time label and the flying booster.
class HudSpecialItem {
 public:
  void InitializeSpecialItemUI() {}
  void HideSpecialItem() { rectSpecialItem->SetActive(false); }
  void HandleSetActiveCompassAddtionalDurationUI(bool /*isActive*/, float /*activeDur*/) {}
  void SpawnBoosterRewardPerk(PowerupType /*powerupType*/, Callback<> onComplete) { onComplete(); }

 protected:
  explicit HudSpecialItem(Ref<Node> rectSpecialItem) : rectSpecialItem(rectSpecialItem) {}

 private:
  Ref<Node> rectSpecialItem;
};

}  // namespace peel
