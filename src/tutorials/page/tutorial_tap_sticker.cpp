/*
 * Builds, places and animates what the tap lessons share: a pointer in the world that carries a
 * hand and a few words, and a dimmer in front of the camera. BuildView makes the nodes, OnWake
 * hides them, and LateUpdate keeps the pointer on targetPosition, which a derived lesson sets
 * before it shows anything. HideIconHand latches isHideHand, and from then on OverlayAnimation
 * does nothing, so a tap during a lesson's opening delay also cancels the entrance.
 */
#include "tutorials/page/tutorial_tap_sticker.h"

#include "core/animation/tween_sequences.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "core/kit/pictures.h"
#include "core/theme/theme.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/camera/camera_controller.h"

namespace peel {
namespace {

constexpr float IconHandLoopDuration = 0.5f;
constexpr float MinIconHandScale = 0.8f;
constexpr float MaxIconHandScale = 1.2f;
constexpr float Springiness = 2.5f;
constexpr float OverlayFadeSeconds = 0.25f;
constexpr float StartAlpha = 0.3f;
constexpr float OverlayOpacity = 0.7f;
constexpr Vec2 TextSize{620, 120};

}  // namespace

TutorialTapSticker::TutorialTapSticker(View view, std::string_view completedKey,
                                       std::string_view completedAtKey)
    : SavedTutorial(completedKey, completedAtKey), view(view) {}

TutorialTapSticker::View TutorialTapSticker::BuildView(Node& parent, std::string_view text) {
  using namespace ui;
  View view;
  view.pointer = parent.AddChild("pointer");
  view.hand = PageHand::Create(*view.pointer, TextSortingOrder, SortingLayer::Default);

  Canvas& overlay = Canvas::Create(parent, "overlayCanvasGroup", CanvasMode::Camera,
                                   HudCanvases::OverlaySortingIndex);
  // The page below must still take the tap on its sticker.
  overlay.SetTakesTouches(false);
  // This alpha multiplies with that of the canvas group, so the fade of the group from 0 to 1 ends
  // at 0.7, and a group at 0.5 gives 0.35.
  Backdrop(palette::Night.WithAlpha(OverlayOpacity)).Name("imageOverlay").Build(overlay.GetNode());
  view.overlayCanvasGroup = overlay.GetNode().Add<CanvasGroup>();

  Node& words = view.pointer->AddChild("textTapTheSticker");
  view.textCanvas = Canvas::Create(words, "words", CanvasMode::World, TextSortingOrder);
  view.textCanvas->SetTakesTouches(false);
  // Fits the reference height of the canvas to the full height of the view, which is twice the
  // orthographic size. With a size of 5 and a reference of 1000, for instance, one canvas unit
  // becomes 0.01 world units. The scale sits on the inner canvas node, which leaves the scale of
  // the outer node free for the entrance.
  view.textCanvas->GetNode().SetScale(2 * CameraController::RealOrthoSize /
                                      Canvas::ReferenceSize.y);
  Pill({Line(std::string(text), style::Heading.Colored(palette::White)).Name("textTapTheSticker")})
      .Size(TextSize)
      .Build(view.textCanvas->GetNode());
  view.textTapTheSticker = words.Add<CanvasGroup>();
  return view;
}

void TutorialTapSticker::OnWake() {
  HideText();
  view.hand.Hide();
  // Switched off directly, as HideOverlay would also reset the canvas of the in-game buttons.
  view.overlayCanvasGroup->GetNode().SetActive(false);
}

void TutorialTapSticker::SetupOverlayCanvas() const {
  Canvas& canvas = view.overlayCanvasGroup->GetNode().Get<Canvas>();
  // The hand was created on the Default layer too, so the sorting orders decide what stands in
  // front.
  canvas.SetSortingLayer(SortingLayer::Default);
  canvas.SetSortingOrder(HudCanvases::OverlaySortingIndex);
}

void TutorialTapSticker::LateUpdate() {
  // Position and scale are rewritten here all the time, so a tween on the pointer itself would be
  // lost; the entrance animates the nodes below it instead.
  view.pointer->SetWorldPosition(targetPosition);
  view.pointer->SetScale(CameraController::Instance()->GetDifferentCameraSizeToScale());
}

void TutorialTapSticker::ShowText() {
  Node& words = view.textTapTheSticker->GetNode();
  words.SetActive(true);
  words.SetLocalPosition(textTapTheStickerOffset);
}

void TutorialTapSticker::ShowHand(Vec2 offset) {
  Node& hand = *view.hand.handContainer;
  hand.SetActive(true);
  hand.SetLocalPosition(offset);
  // The entrance tweens change both scale and colour, so a hand shown again starts from full size
  // and full opacity.
  hand.SetScale(1);
  view.hand.iconHand->SetColor(Color::White());
}

void TutorialTapSticker::HideText() { view.textTapTheSticker->GetNode().SetActive(false); }

void TutorialTapSticker::HideOverlay() {
  view.overlayCanvasGroup->GetNode().SetActive(false);
  InGameUIController::Instance()->ResetCanvasInGameButton();
}

void TutorialTapSticker::HideIconHand() {
  isHideHand = true;
  TweenSequences::Clear(sequenceTutorial);
  // The pulse loops without end and is not part of the sequence, so it has to be killed
  // separately.
  pulse.Kill();
  view.hand.Hide();
}

void TutorialTapSticker::OverlayAnimation() {
  if (isHideHand) return;
  InGameUIController::Instance()->SetCanvasInGameButtonBelowOverlay();
  CanvasGroup& overlay = *view.overlayCanvasGroup;
  overlay.GetNode().SetActive(true);
  TweenFade(overlay, 1, OverlayFadeSeconds).From(0).Ease(Ease::InQuint).Unscaled();
  view.hand.iconHand->SetSortingOrder(TextSortingOrder);
  view.textCanvas->SetSortingOrder(TextSortingOrder);

  Node& icon = view.hand.iconHand->GetNode();
  Node& container = *view.hand.handContainer;
  Node& words = view.textTapTheSticker->GetNode();
  icon.SetScale(MinIconHandScale);
  // Swings from 0.8 to 1.2 in half a second and back in another, one beat a second. It drives the
  // icon while the entrance scales the container, so neither overwrites the other.
  pulse = TweenScale(icon, MaxIconHandScale, IconHandLoopDuration)
              .Ease(Ease::InOutSine)
              .Loops(-1, LoopType::Yoyo)
              .Unscaled();
  // The hand comes in from 0 to 0.5 seconds. The words start at 0.75 * 0.5 = 0.375 and end at
  // 0.875, so the two entrances overlap by 0.125 seconds.
  TweenSequences::Initialize(sequenceTutorial, this)
      .Insert(
          0,
          TweenScale(container, 1, IconHandLoopDuration).From(0).Ease(Ease::OutBack, Springiness))
      .Insert(0, TweenFade(*view.hand.iconHand, 1, IconHandLoopDuration)
                     .From(StartAlpha)
                     .Ease(Ease::InQuint))
      .Insert(0.75f * IconHandLoopDuration,
              TweenFade(*view.textTapTheSticker, 1, IconHandLoopDuration)
                  .From(StartAlpha)
                  .Ease(Ease::InQuint))
      .Insert(0.75f * IconHandLoopDuration,
              TweenScale(words, 1, IconHandLoopDuration).From(0).Ease(Ease::OutBack, Springiness));
}

}  // namespace peel
