#pragma once

#include <string_view>

#include "platform/event_data.h"

namespace peel {

struct AdInfo;

/// Tells attribution and the analytics platform what one impression earned.
void ReportAdRevenue(const AdInfo& ad);

/// The two ad events that the publisher's analytics has no word of its own for.
struct OrvoCustomGameEvent {
  static void AppOpenShow(std::string_view network, const EventData& additionalData = {});
  static void RewardedAudioPlay(std::string_view placement, const EventData& additionalData = {});
};

}  // namespace peel
