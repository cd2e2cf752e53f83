/*
 * Builds the hint that asks for a tap on a sticker, on a canvas of its own, and scales it in and
 * out. The hint starts hidden, and the visibility flag changes as soon as a show or hide is
 * requested.
 */
#include "level_ui/input/instruction_tap_sticker_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/kit/pictures.h"
#include "engine/ui/canvas.h"

namespace peel {
namespace {

constexpr int SortingOrder = 10995;
/// Narrow enough to stay between the columns of buttons down each side of a phone's screen
/// (220 units each), so that it never covers the no-ads button.
constexpr Vec2 InstructionSize{780, 128};
constexpr float DistanceFromTop = 230;
constexpr ui::TextStyle InstructionText = ui::style::Body.Sized(46).Colored(ui::palette::White);

}  // namespace

void InstructionTapStickerUI::AddTo(Node& root) {
  Canvas& canvas =
      Canvas::Create(root, "InstructionTapStickerUI", CanvasMode::Camera, SortingOrder);
  canvas.SetSortingLayer(SortingLayer::NestedBook);
  // The hint lies over the page, and a touch on it has to reach the sticker beneath.
  canvas.SetTakesTouches(false);

  // Filled while the tree is built, so the component that takes it can be added only after Build.
  Ref<Node> instruction;
  ui::InSafeArea({ui::Pill({ui::Icon("bookmark", ui::IconSize::Small),
                            ui::Line("Tap a sticker to bookmark it", InstructionText)})
                      .Name("goInstructionTap")
                      .Size(InstructionSize)
                      .At(ui::anchor::Top, {0, -DistanceFromTop})
                      .Hidden()
                      .Into(instruction)})
      .Build(canvas.GetNode());
  canvas.GetNode().Add<InstructionTapStickerUI>(instruction);
}

Tween InstructionTapStickerUI::Show() {
  // Tells what was asked for last, not what is drawn: it is true while the hint is still growing
  // and false while it is still shrinking.
  isVisible = true;
  return TweenShortcuts::ScaleIn(goInstructionTap, ui::PopInSeconds);
}

Tween InstructionTapStickerUI::Hide() {
  isVisible = false;
  return TweenShortcuts::ScaleOutDeactivate(goInstructionTap, ui::PopOutSeconds);
}

Tween InstructionTapStickerUI::ForceHide() {
  isVisible = false;
  // A duration of 0 keeps the same path as Hide, including the deactivation at the end.
  return TweenShortcuts::ScaleOutDeactivate(goInstructionTap, 0);
}

}  // namespace peel
