#include "platform/local/overlay_view.h"

#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/kit/pictures.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"

namespace peel {

void OverlayView::Open(std::string name, int sortingOrder, ui::Elements content) {
  Close();
  // Built among the survivors, so that a scene change does not take it along.
  root = ui::ScreenCanvas(std::move(name), sortingOrder, std::move(content))
             .Build(World::Get().Survivors());
}

void OverlayView::OpenSheet(std::string name, std::string title, ui::Elements content) {
  constexpr float ShadeOpacity = 0.7f;
  constexpr float FootRoom = 110;
  content.insert(content.begin(),
                 ui::Pill({ui::LightLabel(std::move(title), ui::style::Body)}, ui::palette::Plum));
  const ui::Element sheet =
      ui::Column(std::move(content))
          .Name("sheet")
          .Gap(ui::space::Medium)
          .Padding({ui::space::Large, ui::space::Large, ui::space::Large, FootRoom})
          .Width(Canvas::ReferenceSize.x)
          .Behind(ui::Sheet(ui::palette::Paper).Fill())
          .At(ui::anchor::Bottom);
  Open(std::move(name), DialogOrder,
       {ui::Backdrop(ui::palette::Ink.WithAlpha(ShadeOpacity)), sheet});
}

void OverlayView::Close() {
  // Destroyed at once, so that Open never has the old canvas beside the new one.
  if (root) root->DestroyNow();
}

ui::Element OnTap(const ui::Element& button, Callback<> action) {
  // The edit receives the built Button, and its lambda keeps a copy of the action, so the caller's
  // own may go.
  return button.Edit<Button>([action](Button& built) { built.onClick.Connect(action); });
}

}  // namespace peel
