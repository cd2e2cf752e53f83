/*
 * Sets the sorting layer and order of the display's canvases. After SetupCanvas the main and
 * button canvases share 9998 on the default layer, with the card strip above them at 10000.
 */
#include "level_ui/hud/hud_canvases.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace peel {

Canvas& HudCanvases::GetCanvas() const { return *view.canvas; }

Canvas& HudCanvases::CanvasBoardUI() const { return *view.canvasBoardUI; }

Canvas& HudCanvases::CanvasOverlay() const { return *view.canvasOverlay; }

void HudCanvases::SetupCanvas() {
  UpdateSortingLayer(false);
  SetSortingOrder(SortingIndex);
  ResetCanvasInGameButton();
  view.canvasBoardUI->SetSortingOrder(BoardSortingIndex);
}

void HudCanvases::SetSortingOrder(int sortOrder) { view.canvas->SetSortingOrder(sortOrder); }

void HudCanvases::UpdateSortingLayer(bool isNestedBookActive) {
  // These four change layer together, so none is left behind when a nested book opens. The overlay
  // canvas is not among them.
  for (const Ref<Canvas>& each :
       {view.canvas, view.canvasBoardUI, view.canvasInGameButton, view.healthPointUICanvas}) {
    each->SetSortingLayer(isNestedBookActive ? SortingLayer::NestedBook : SortingLayer::Default);
  }
}

void HudCanvases::SetButtonsOrder(int order) { view.canvasInGameButton->SetSortingOrder(order); }

void HudCanvases::SetButtonBookmarkOrderToFront() {
  // The bookmark button needs the layer as well as the order, since sorting layers are compared
  // before orders.
  Canvas::Lift(view.buttonBookmark->GetNode(), BoardSortingIndex)
      .SetSortingLayer(SortingLayer::NestedBook);
}

void HudCanvases::ResetButtonBookmarkOrder() { Canvas::Lower(view.buttonBookmark->GetNode()); }

Rect HudCanvases::WorldRectOf(const Node& node) const {
  // The canvas is fitted to the camera first; otherwise the rectangle could be from before a
  // camera move.
  view.canvas->Fit();
  return node.WorldRect();
}

}  // namespace peel
