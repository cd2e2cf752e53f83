#pragma once

#include <string_view>

#include "engine/render/sprite_renderer.h"

namespace peel {

/// The tags by which colliders on the page are told apart.
namespace BoardTag {
inline constexpr std::string_view StickerSlot = "StickerSlot";
inline constexpr std::string_view StickerDragged = "StickerDragged";
inline constexpr std::string_view Sticker = "Sticker";
}  // namespace BoardTag

/// Sorting orders that lie above anything in a book.
namespace BoardOrder {
inline constexpr int NestedArrow = 8990;
inline constexpr int NestedFrame = 9000;
inline constexpr int Brush = 9900;
inline constexpr int SweepSparkles = 10005;
}  // namespace BoardOrder

/// A new child of `parent` that shows `sprite`.
SpriteRenderer& AddPicture(Node& parent, std::string name, SpritePtr sprite, int sortingOrder);

/// One of the board's own pictures, such as "brush".
SpritePtr BoardSprite(std::string_view name);

/// A thin ink line around a page or a panel of this size, centred on a new child of `parent`.
SpriteRenderer& AddBlackBorder(Node& parent, Vec2 size, int sortingOrder);

}  // namespace peel
