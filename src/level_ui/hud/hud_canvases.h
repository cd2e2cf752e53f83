#pragma once

#include "engine/render/renderer.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

/// Where the display's canvases stand among the things of the page.
class HudCanvases {
 public:
  static constexpr int BelowOverlaySortingIndex = 9993;
  /// For the overlays of tutorials and reveals.
  static constexpr int OverlaySortingIndex = 9995;
  static constexpr int SortingIndex = 9998;
  static constexpr int AboveResultSortingIndex = 9999;
  static constexpr int BoardSortingIndex = 10000;
  static constexpr int DragSortingIndex = 10001;

  static constexpr int GetBelowOverlaySortingIndex() { return BelowOverlaySortingIndex; }
  static constexpr int GetOverlaySortingIndex() { return OverlaySortingIndex; }
  static constexpr int GetDragSortingIndex() { return DragSortingIndex; }

  Canvas& GetCanvas() const;
  Canvas& CanvasBoardUI() const;
  Canvas& CanvasOverlay() const;

  void SetupCanvas();
  void SetSortingOrder(int sortOrder);
  /// Keeps the display above an open nested book.
  void UpdateSortingLayer(bool isNestedBookActive);

  /// Lets a tutorial's overlay cover the bars, and brings them back.
  void SetCanvasInGameButtonBelowOverlay() { SetButtonsOrder(BelowOverlaySortingIndex); }
  void ResetCanvasInGameButton() { SetButtonsOrder(SortingIndex); }
  /// Lifts the bookmark button out from under such an overlay, and puts it back.
  void SetButtonBookmarkOrderToFront();
  void ResetButtonBookmarkOrder();

 protected:
  explicit HudCanvases(HudCanvasesView view) : view(view) {}

  void SetButtonsOrder(int order);
  /// A node's rectangle in the world, for the camera as it stands now.
  Rect WorldRectOf(const Node& node) const;

 private:
  HudCanvasesView view;
};

}  // namespace peel
