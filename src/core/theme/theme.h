#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

/// The game's look in one place. Lengths are canvas units.
namespace peel::ui {

namespace palette {
inline constexpr Color Ink = Color::Hex(0x3B3355);
/// Secondary text on paper.
inline constexpr Color SoftInk = Color::Hex(0x6A6188);
inline constexpr Color Paper = Color::Hex(0xFFF8EC);
inline constexpr Color Tray = Color::Hex(0xF6E7CB);
inline constexpr Color Edge = Color::Hex(0xE8D9BD);
inline constexpr Color Orange = Color::Hex(0xFF8A3D);
inline constexpr Color Green = Color::Hex(0x4CC463);
inline constexpr Color Sky = Color::Hex(0x4DB2F0);
inline constexpr Color Plum = Color::Hex(0x7B61D9);
inline constexpr Color Red = Color::Hex(0xF2545B);
inline constexpr Color Gold = Color::Hex(0xFFC53D);
inline constexpr Color White = Color::White();
/// Behind popups and results.
inline constexpr Color Night = Color::Hex(0x4A3F78);
/// Behind menu pages.
inline constexpr Color Mist = Color::Hex(0xDEF1FD);
}  // namespace palette

/// The colours of something chunky: its face, the lip below it, and the outline of its lettering.
struct Tone {
  Color face;
  Color lip;
  Color outline;

  bool operator==(const Tone&) const = default;
};

namespace tone {
/// Go, buy, collect.
inline constexpr Tone Green{palette::Green, Color::Hex(0x2F9A47), Color::Hex(0x237D38)};
inline constexpr Tone Orange{palette::Orange, Color::Hex(0xD55F14), Color::Hex(0xB04A0A)};
inline constexpr Tone Sky{palette::Sky, Color::Hex(0x2B86C5), Color::Hex(0x1D6BA3)};
/// Power-ups.
inline constexpr Tone Plum{palette::Plum, Color::Hex(0x573DB5), Color::Hex(0x432C96)};
/// Badges, closing, and what cannot be undone.
inline constexpr Tone Red{palette::Red, Color::Hex(0xC2343F), Color::Hex(0x9E2430)};
inline constexpr Tone Gold{palette::Gold, Color::Hex(0xDB9514), Color::Hex(0x96600A)};
/// Locked or unavailable.
inline constexpr Tone Grey{Color::Hex(0xB7C2D6), Color::Hex(0x919DB6), Color::Hex(0x646F8A)};
inline constexpr Tone Ink{palette::Ink, Color::Hex(0x2A2440), Color::Hex(0x2A2440)};
inline constexpr Tone Paper{palette::Paper, Color::Hex(0xDFC9A0), palette::Ink};
inline constexpr Tone White{palette::White, palette::Edge, palette::Ink};
/// The cards in a level's tray: they stand out from the tray and from a sticker's white border.
inline constexpr Tone Tray{palette::Mist, Color::Hex(0xB3D8F2), palette::Ink};
}  // namespace tone

struct TextStyle {
  float size;
  Color color = palette::Ink;
  /// Clear for no outline.
  Color outline = Color::Clear();

  constexpr TextStyle Sized(float newSize) const { return {newSize, color, outline}; }
  constexpr TextStyle Colored(Color newColor) const { return {size, newColor, outline}; }
  /// White with a dark outline, to stand on that tone. Ink suits the dimmer and any picture.
  constexpr TextStyle On(const Tone& ground) const {
    return {size, palette::White, ground.outline};
  }
};

namespace style {
inline constexpr TextStyle Display{104};
inline constexpr TextStyle Title{84};
inline constexpr TextStyle Heading{66};
inline constexpr TextStyle Body{54};
inline constexpr TextStyle Caption{42, palette::SoftInk};
}  // namespace style

/// A text that lacks room shrinks to this share of its size before it overflows.
inline constexpr float SmallestTextShare = 0.5f;

/// Gaps and paddings.
namespace space {
inline constexpr float Tiny = 12;
inline constexpr float Small = 24;
inline constexpr float Medium = 40;
inline constexpr float Large = 64;
}  // namespace space

/// Corner radii.
namespace radius {
inline constexpr float Small = 24;
inline constexpr float Medium = 44;
inline constexpr float Large = 64;
/// Round ends, whatever the size.
inline constexpr float Pill = 1000;
}  // namespace radius

/// Plain lengths, so that any other size will do in their place.
struct IconSize {
  static constexpr float Small = 72;
  static constexpr float Medium = 104;
  static constexpr float Large = 200;
  static constexpr float Hero = 360;
};

struct ButtonSize {
  static constexpr Vec2 Large{644, 186};
  /// Two of these fit side by side in a popup.
  static constexpr Vec2 Medium{440, 156};
  static constexpr Vec2 Small{300, 120};
  static constexpr Vec2 Icon{144, 144};
};

/// The least that a finger can hit, each way.
inline constexpr float TouchTarget = 144;
inline constexpr float LipHeight = 14;
inline constexpr float PopupWidth = 1060;
inline constexpr int PopupSortingOrder = 100;
inline constexpr float DimmerOpacity = 0.95f;
inline constexpr float PopInSeconds = 0.25f;
inline constexpr float PopOutSeconds = 0.15f;

}  // namespace peel::ui
