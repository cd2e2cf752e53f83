#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/date_time.h"

namespace peel {

/// A server account has one field for pictures, so it holds both ids: "avatar=a1;frame=f2;". An
/// empty id is left out.
std::string ComposeAvaFrameUrl(std::string_view avatarId, std::string_view frameId);

/// The id in the first part of such a text that contains "avatar" or "frame"; empty when none does.
std::string AvatarIdFromAvaFrameUrl(std::string_view url);
std::string FrameIdFromAvaFrameUrl(std::string_view url);

/// A moment as the server writes a profile's update time, "2026-06-01T12:00:00Z".
std::string ToProfileTime(DateTime utc);

/// A profile's update time, in local time: the server's "2026-06-01T12:00:00Z" or the device's
/// "Monday, June 1, 2026". Nothing when the text is neither.
std::optional<DateTime> ParseProfileTime(std::string_view text);

}  // namespace peel
