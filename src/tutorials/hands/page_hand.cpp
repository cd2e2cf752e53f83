/*
 * Draws the pointing hand as a sprite in the page's world. The container takes position, rotation
 * and scale, and the picture below it takes the alpha. Show activates the container each time, so
 * a caller has to stop its loop for Hide to last.
 */
#include "tutorials/hands/page_hand.h"

#include "core/kit/element.h"
#include "core/theme/art.h"
#include "engine/render/sprite_renderer.h"
#include "puzzle/board/board_look.h"
#include "puzzle/camera/camera_controller.h"
#include "tutorials/hands/hand_loop.h"

namespace peel {
namespace {

constexpr float HandSize = 2.6f;
constexpr float HandDegrees = 20;

}  // namespace

PageHand PageHand::Create(Node& parent, int sortingOrder, SortingLayer layer) {
  PageHand hand;
  hand.handContainer = parent.AddChild("handContainer");
  hand.handContainer->SetActive(false);
  hand.handContainer->SetRotation(HandDegrees);
  hand.iconHand =
      AddPicture(*hand.handContainer, "iconHand", ui::IconSprite(HandIcon), sortingOrder);
  hand.iconHand->SetSortingLayer(layer);
  hand.iconHand->SetSize(Vec2(HandSize));
  // Puts the fingertip on the container's origin, so that scaling and rotating leave it in place.
  // The shift is 0.08 and -0.42 of the size, about 0.21 and -1.09.
  hand.iconHand->GetNode().SetLocalPosition((ui::anchor::Center - HandFingertip) * HandSize);
  return hand;
}

void PageHand::Show(const HandPose& pose, Vec2 position) const {
  Node& hand = *handContainer;
  hand.SetActive(true);
  hand.SetWorldPosition(position);
  hand.SetScale(pose.scale * CameraController::Instance()->GetDifferentCameraSizeToScale());
  iconHand->SetColor(Color::White().WithAlpha(pose.alpha));
}

void PageHand::Hide() const { handContainer->SetActive(false); }

}  // namespace peel
