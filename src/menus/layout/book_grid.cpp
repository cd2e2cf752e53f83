/*
 * Describes two pieces of page layout as Elements: a scrolling grid for book cards and a notice
 * card. The grid's content node carries a GridLayoutGroup and a ResponsiveGridLayout side by side;
 * the second looks up the first when it wakes, so both must be on that node.
 */
#include "menus/layout/book_grid.h"

#include "core/kit/kit.h"
#include "core/widgets/layout/grid_layout_group.h"
#include "menus/layout/responsive_grid_layout.h"

namespace peel {

using namespace ui;

Element BookGrid(std::string name, int landscapeColumns) {
  constexpr int PortraitColumns = 2;
  constexpr Vec2 Spacing{56, 48};
  constexpr float FootRoom = space::Large;
  const Element content = Element("content")
                              .Prepare([=](Node& node) {
                                // The two columns are a starting value. ResponsiveGridLayout sets
                                // the count again on waking: 2 in portrait, landscapeColumns in
                                // landscape.
                                node.Add<GridLayoutGroup>(BookGridCellSize, Spacing)
                                    .SetConstraint(GridConstraint::FixedColumns, PortraitColumns);
                              })
                              .Add<ResponsiveGridLayout>(PortraitColumns, landscapeColumns)
                              .Padding({0, space::Medium, 0, FootRoom})
                              .Align(anchor::Top);
  return ScrollList(std::move(name), content).Fill();
}

Element PageNotice(std::string_view icon, std::string message) {
  constexpr float TextWidth = 760;
  return Card({Icon(icon, IconSize::Hero), Heading(std::move(message)).Width(TextWidth)},
              tone::Paper)
      .Name("notice")
      .Gap(space::Medium)
      .Padding({space::Large, space::Large, space::Large, space::Large + LipHeight});
}

}  // namespace peel
