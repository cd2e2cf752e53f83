#pragma once

#include "core/kit/element.h"
#include "engine/assets/sprite.h"

namespace peel::ui {

/// A padded column on a flat rounded ground: a well inside a window. Its Image is the ground.
Element Panel(Elements children, Color color = palette::Tray);
/// A padded column on a raised ground. Parts: "face" (main) and "lip".
Element Card(Elements children, const Tone& tone = tone::White);
/// A row on a ground with round ends, such as a reward or a timer.
Element Pill(Elements children, Color color = palette::Ink);
/// A speech bubble with its "tail" on that side: `anchor::Top` or `anchor::Bottom`.
Element Bubble(Elements children, Vec2 tailSide = anchor::Bottom);

inline constexpr Vec2 RibbonSize{828, 192};
/// A banner with folded ends. Parts: "face" (main) and "label". Its Chunk recolours all of it.
/// The band behind the fold follows its height, so a banner of another size is given it here.
Element Ribbon(std::string title, const Tone& tone = tone::Orange, Vec2 size = RibbonSize);

/// A picture of that size in a frame, with a caption unless that is empty.
/// Parts: "picture" (main), "face" and "label".
Element PictureFrame(SpritePtr picture, Vec2 size, std::string caption = {},
                     const Tone& tone = tone::White);

/// A currency's icon on the end of a pill with its amount. Parts: "icon" (main) and "label".
Element Counter(std::string name, std::string_view icon, std::string amount = "0");

/// A count or a word such as "NEW" on a spot of colour. It sits on its parent's top right corner
/// unless it is placed otherwise: `button.With(ui::Badge("2"))`.
Element Badge(std::string text, Color color = palette::Red);
/// A green tick, which sits in the same place.
Element DoneBadge();

/// A prize on a card with its amount. Parts: "icon" (main), "face" and "label".
Element RewardCell(SpritePtr icon, std::string amount);
inline constexpr Vec2 RewardCellSize{260, 290};

}  // namespace peel::ui
