#pragma once

#include <cstdint>
#include <optional>

#include "platform/live_ops_records.h"

namespace peel {

/// The three places where the current offer group reaches the player.
enum class OfferEntryPoint { Popup, ShopItem, FloatingButton };

/// Which kind's widget an entry point shows for the current group.
enum class OfferGroupWidgetKind { None, ProgressiveOffer, CollectionEvent };

/// Decided before anything is shown or paused, so that a group with nothing to show at this entry
/// point leaves the level and the ad break running. Nothing shows while the entry point's pictures
/// load; a progressive offer waits while the start-of-game no-ads hours run, a collection event
/// does not.
OfferGroupWidgetKind ChooseOfferGroupWidget(const std::optional<OfferGroupInfo>& current,
                                            OfferEntryPoint entry, bool spritesLoaded,
                                            uint64_t startNoAdsTimeLeft);

}  // namespace peel
