#pragma once

/// The scenes that the shell itself knows. Each seasonal event names its own.
namespace peel::scenes {

/// Holds the controllers that last for the whole run; the others are loaded beside it.
inline constexpr const char* Main = "Main";
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Game = "Game";
inline constexpr const char* GameTree = "GameTree";

}  // namespace peel::scenes
