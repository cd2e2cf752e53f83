#pragma once

#include "core/enums.h"

namespace peel {

class PowerupUI;

/// The ways to one more power-up for a player who has none.
namespace PowerupRefill {

/// Whether this level's share of videos for it is not used up. Only linear play has that limit.
bool HasVideosLeft(PowerupType type);
bool CanAffordBoosterPack();

/// Shows a video that pays one power-up. After every third, the offer of a bundle comes first.
void OfferVideo(PowerupUI& button);
void OpenShop();

}  // namespace PowerupRefill
}  // namespace peel
