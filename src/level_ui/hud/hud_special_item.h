#pragma once

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/scene/node.h"

namespace peel {

class SpecialItemInGameUI;
class Text;

/// The equipped special item's widget in the bottom bar, and what it sends across the screen.
class HudSpecialItem {
 public:
  /// Makes the widget, if a souvenir's perks apply.
  void InitializeSpecialItemUI();
  void HideSpecialItem() { rectSpecialItem->SetActive(false); }
  /// These two are empty unless it was made.
  Ref<SpecialItemInGameUI> SpecialItemWidget() const { return specialItemInGameUI; }
  Ref<Text> TextCompassAdditionalDur() const { return textCompassAdditionalDur; }
  Vec2 SpecialItemScreenPoint() const;

  /// Tells, for `activeDur` seconds of a compass, how much longer a perk has made it.
  void HandleSetActiveCompassAddtionalDurationUI(bool isActive, float activeDur);
  /// Flies a power-up from the widget to its button.
  void SpawnBoosterRewardPerk(PowerupType powerupType, Callback<> onComplete);

 protected:
  explicit HudSpecialItem(Ref<Node> rectSpecialItem) : rectSpecialItem(rectSpecialItem) {}

 private:
  void BuildCompassLabel();

  Ref<Node> rectSpecialItem;
  Ref<SpecialItemInGameUI> specialItemInGameUI;
  Ref<Node> rectCompassAdditionalDur;
  Ref<Text> textCompassAdditionalDur;
};

}  // namespace peel
