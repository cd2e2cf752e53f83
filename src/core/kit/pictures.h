#pragma once

#include "core/kit/element.h"
#include "engine/assets/sprite.h"

namespace peel {
class Image;
}

namespace peel::ui {

// Each of these is one Image, which takes no touches unless it is made `Blocking`.

/// A picture from the art set, such as "coin"; see IconSprite.
Element Icon(std::string_view name, float size = IconSize::Medium);

/// A drawing from content/ui/, such as "close", "check", "plus", "left", "arrow", "spinner",
/// "burst", "rays" or "glow", which are white and take a tint, or "video" and "no-ads".
Element Symbol(std::string_view name, float size = IconSize::Small, Color color = palette::White);

/// Any sprite, fitted into that size. Without a sprite it is a white box until it is given one.
Element Picture(SpritePtr sprite, Vec2 size);

/// A rounded rectangle. Give it a size, or let it fill or grow.
Element Shape(Color color, float cornerRadius = radius::Medium);
/// The outline of one.
Element ShapeOutline(Color color, float cornerRadius = radius::Medium);
/// One that is rounded only at the top, for trays and bars that stand on the screen's edge.
Element Sheet(Color color, float cornerRadius = radius::Large);
/// Changes the corners of any of those three.
void SetCornerRadius(Image& shape, float cornerRadius);

/// A flat colour that covers its parent and does take the touches.
Element Backdrop(Color color);
/// The backdrop behind popups.
Element Dimmer();

/// Slowly turning rays of light, centred in their parent and taking no room: for behind a prize.
Element Rays(float size, Color color = palette::Gold);

}  // namespace peel::ui
