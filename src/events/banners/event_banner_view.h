#pragma once

#include "events/banners/event_banner_ui.h"

namespace peel {

struct LevelMetadata;

/// The height that a banner takes in the menu.
inline constexpr float EventBannerHeight = 400;

/// Builds a banner's widgets inside `banner`, in its ready look, with one checkpoint for each of
/// the event's milestones.
EventBannerUI::View BuildEventBannerView(Node& banner, const LevelMetadata& book,
                                         int checkpointCount);

}  // namespace peel
