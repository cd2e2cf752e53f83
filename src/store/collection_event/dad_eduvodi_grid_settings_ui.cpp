/*
 * Enabling sets the grid's top padding and returns its local y to 0; disabling sets the top
 * padding to 0, not to an earlier value.
 */
#include "store/collection_event/dad_eduvodi_grid_settings_ui.h"

#include "engine/scene/node.h"
#include "engine/ui/layout/grid_layout.h"

namespace peel {
namespace {

void SetPaddingTop(GridLayout& grid, float top) {
  // The other sides keep their padding.
  LayoutPadding padding = grid.Padding();
  padding.top = top;
  grid.SetPadding(padding);
}

}  // namespace

void DadEduvodiGridSettingsUI::OnEnable() {
  if (!gridLayoutGroup) return;
  SetPaddingTop(*gridLayoutGroup, static_cast<float>(paddingTop));
  Node& grid = gridLayoutGroup->GetNode();
  grid.SetLocalPosition({grid.LocalPosition().x, 0});
}

void DadEduvodiGridSettingsUI::OnDisable() {
  if (gridLayoutGroup) SetPaddingTop(*gridLayoutGroup, 0);
}

}  // namespace peel
