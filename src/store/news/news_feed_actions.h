#pragma once

#include <optional>
#include <string_view>

#include "core/enums.h"

namespace peel {

/// The action texts that a news item's button may carry.
namespace NewsFeedAction {
inline constexpr std::string_view PLAY_EASTER = "play:easter";
inline constexpr std::string_view PLAY_NORMAL = "play:normal";
inline constexpr std::string_view PLAY_EARTH = "play:earth";
inline constexpr std::string_view PLAY_SUMMER = "play:summer";
inline constexpr std::string_view PLAY_SPACE = "play:space";
inline constexpr std::string_view PLAY_SUMMER_GAMES = "play:summergames";
inline constexpr std::string_view PLAY_FIREWORK = "play:firework";
inline constexpr std::string_view PLAY_AUTUMN = "play:autumn";
inline constexpr std::string_view PLAY_HALLOWEEN = "play:halloween";
inline constexpr std::string_view PLAY_THANKSGIVING = "play:thanksgiving";
inline constexpr std::string_view PLAY_WINTER = "play:winter";
inline constexpr std::string_view PLAY_VALENTINE = "play:valentine";
}  // namespace NewsFeedAction

/// The event whose book an action plays; none for any other text, "play:normal" included.
std::optional<LevelEventType> EventOfNewsAction(std::string_view action);

/// The event that must be enabled before the item with this live-ops id is followed at all; none
/// for an item that is always followed.
std::optional<LevelEventType> EventGatingNewsItem(std::string_view id);

}  // namespace peel
