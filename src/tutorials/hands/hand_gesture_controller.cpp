/*
 * Plays a looping hand over the level, either on the page or on the hint button. Page gestures
 * draw through the page hand and the button's tap through an image on a separate canvas, but both
 * run on one shared sequence. A page gesture starts only while that sequence is empty, whereas the
 * button's tap replaces it. After either, HideIconHand has to clear the sequence before a page
 * gesture can start.
 */
#include "tutorials/hands/hand_gesture_controller.h"

#include "core/animation/tween_sequences.h"
#include "core/kit/pictures.h"
#include "core/theme/art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "level_ui/tray/sticker_ui.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/play/sticker_tray.h"
#include "puzzle/powerups/hint_powerup.h"
#include "tutorials/hands/hand_loop.h"

namespace peel {
namespace {

constexpr float IconHandLoopDuration = 0.5f;
constexpr int InitialSortingOrder = HudCanvases::DragSortingIndex + 1;
constexpr float ButtonHandSize = 230;
/// The buttons stand on the screen's edge, so the hand comes from above.
constexpr float ButtonHandDegrees = 155;

Ref<StickerSlot> TargetSlot() {
  return GameController::Instance()->Hint().GetNextTargetPowerupHint();
}

}  // namespace

void HandGestureController::AddTo(Node& root) {
  Node& node = root.AddChild("HandGestureController");
  View view;
  view.page = PageHand::Create(node, InitialSortingOrder);

  // Beside the node and not below it, which a tutorial may mirror.
  view.canvas = Canvas::Create(root, "HandGestureCanvas", CanvasMode::Camera, InitialSortingOrder);
  view.canvas->SetSortingLayer(SortingLayer::NestedBook);
  // The canvas lets touches through, so the button under the hand can still be pressed.
  view.canvas->SetTakesTouches(false);
  view.canvas->SetActive(false);
  ui::Icon(HandIcon, ButtonHandSize)
      .Name("imageHand")
      .Pivot(HandFingertip)
      .Rotate(ButtonHandDegrees)
      .Into(view.imageHand)
      .Build(view.canvas->GetNode());
  node.Add<HandGestureController>(view);
}

void HandGestureController::AnimatePlaceSticker() {
  const Ref<StickerUI> card = GameController::Instance()->Tray().FirstOpenCard();
  if (!CanShowOnPage() || !card) return;
  isTappingHintButton = false;
  // Card and slot are chosen once, as the loop starts, but their positions are read again for each
  // pose, so the hand keeps up when they move. At travel 0.5 it is halfway between them.
  HandLoop::Drag(IconHandLoopDuration)
      .Play(sequence, this, [this, card, slot = TargetSlot()](HandPose pose) {
        view.page.Show(pose, Lerp(card->GetNode().WorldPosition(), slot->GetNode().WorldPosition(),
                                  pose.travel));
      });
}

void HandGestureController::AnimateTapSticker() {
  if (const auto slot = TargetSlot()) AnimateTapSticker(slot->GetNode().WorldPosition());
}

void HandGestureController::AnimateTapSticker(Vec2 worldPosition) {
  if (!CanShowOnPage()) return;
  isTappingHintButton = false;
  // The position is captured by value: this hand stays at one spot of the page for the whole loop,
  // even if a slot there moves.
  HandLoop::Tap(IconHandLoopDuration).Play(sequence, this, [this, worldPosition](HandPose pose) {
    view.page.Show(pose, worldPosition);
  });
}

void HandGestureController::AnimateTapButtonHint() {
  view.page.Hide();
  view.canvas->SetActive(true);
  // The idle hints ask again every few seconds: the loop is built once and only starts over.
  if (isTappingHintButton && sequence) return sequence.Restart();
  // Tells this loop from a page gesture's, since both live in the same sequence. Without the flag,
  // a page gesture's loop would be restarted above instead of replaced.
  isTappingHintButton = true;
  const Ref<Node> button = InGameUIController::Instance()->PowerUpHint()->GetNode();
  HandLoop::Tap(IconHandLoopDuration).Play(sequence, this, [this, button](HandPose pose) {
    Node& hand = view.imageHand->GetNode();
    hand.SetWorldPosition(button->WorldPosition());
    hand.SetScale(pose.scale);
    view.imageHand->SetAlpha(pose.alpha);
  });
}

void HandGestureController::HideIconHand() {
  // The loop goes first, because every pose on the page switches the hand's node on again and
  // would undo the hiding below.
  TweenSequences::Clear(sequence);
  isTappingHintButton = false;
  view.page.Hide();
  view.canvas->SetActive(false);
  ResetSortingOrder();
  GetNode().SetScale(1);
}

int HandGestureController::SortingOrder() const { return view.page.iconHand->SortingOrder(); }
// Moves the page hand only. The canvas with the button's hand stays at InitialSortingOrder.
void HandGestureController::SetSortingOrder(int order) {
  view.page.iconHand->SetSortingOrder(order);
}
void HandGestureController::ResetSortingOrder() { SetSortingOrder(InitialSortingOrder); }

}  // namespace peel
