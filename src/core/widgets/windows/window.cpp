/*
 * Restacks a window's canvases from a given order and notes the first order free above them.
 */
#include "core/widgets/windows/window.h"

#include "engine/ui/canvas.h"

namespace peel {

int Window::SetSortingOrder(int sortOrder) {
  highestSortOrder = sortOrder;
  for (const Ref<Canvas>& canvas : allCanvas) {
    if (canvas->IsRoot()) {
      canvas->SetSortingOrder(sortOrder);
      highestSortOrder = sortOrder + 1;
    } else if (canvas->OverrideSorting()) {
      canvas->SetSortingOrder(canvas->SortingOrder() + sortOrder);
      // With a root at 10, an overriding canvas at 2 moves to 12, and the answer is 13.
      highestSortOrder = std::max(highestSortOrder, canvas->SortingOrder() + 1);
    }
  }
  return highestSortOrder;
}

}  // namespace peel
