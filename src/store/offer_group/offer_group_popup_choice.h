#pragma once

#include <cstdint>
#include <optional>

#include "platform/live_ops_records.h"

namespace peel {

/// Which offer popup the popup activator opens for the current group.
enum class OfferGroupPopupKind { None, ProgressiveOffer, CollectionEvent };

/// Decided before anything is paused, so that a group with no popup to show leaves the level and
/// the ad break running. A progressive offer waits while the start-of-game no-ads hours run; a
/// collection event does not.
OfferGroupPopupKind ChooseOfferGroupPopup(const std::optional<OfferGroupInfo>& current,
                                          bool popupSpritesLoaded, uint64_t startNoAdsTimeLeft);

}  // namespace peel
