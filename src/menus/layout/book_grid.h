#pragma once

#include "core/kit/element.h"

namespace peel {

/// A card's size in a grid of books, and in the linear list.
inline constexpr Vec2 BookGridCellSize{520, 730};
inline constexpr Vec2 LinearCardSize{460, 646};

/// A scroll view that covers its parent, over an empty grid of cards whose columns follow the
/// screen. Part: "content".
ui::Element BookGrid(std::string name, int landscapeColumns = 5);

/// Says why a page has nothing to show. Its Text is the message.
ui::Element PageNotice(std::string_view icon, std::string message);

}  // namespace peel
