/*
 * Shows a souvenir at its new level: the picture pops in first, then the header, the perks and the
 * button slide and fade into place. AddTo builds the hidden canvas, OnStart notes where the parts
 * rest, and Show puts them off their places and sends them back, so OnStart has to run before the
 * first Show. Hide shrinks the window and raises ButtonNextClick once it is gone, which lets the
 * caller carry on from there.
 */
#include "collections/album/gacha_upgrade_popup_ui_controller.h"

#include "collections/album/album_parts.h"
#include "collections/items/special_item.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/kit/kit.h"
#include "engine/tween/tweens.h"

namespace peel {

using namespace ui;

namespace {

constexpr float PerkWidth = 860;
constexpr float Slide = 200;
// Counted from Show, the picture grows from 0 to 0.35 seconds and the sparkles start at 0.25. The
// other parts set off together at 1; the button arrives at 1.35, the header and the perks at 1.45.
constexpr float PartsDelay = 1;
constexpr float PartsSeconds = 0.45f;
constexpr float ButtonSeconds = 0.35f;
constexpr float ItemSeconds = 0.35f;
constexpr float EffectDelay = 0.25f;

// Places an element by its distance from the centre of the window, so the header at 760 and the
// button at -760 lie equally far to either side.
Element At(float y, const Element& element) { return element.CenteredAt(anchor::Center, {0, y}); }

}  // namespace

void GachaUpgradePopupUIController::AddTo(Node& parent) {
  // The controller stays awake while its canvas is hidden.
  Node& node = parent.AddChild("GachaUpgradePopupUIController");
  View view;
  const Element window = Stack{
      At(230, Stack{Rays(1100),
                    Twinkles({900, 900}, 40).Name("particleUpgrade").Into(view.particleUpgrade)}),
      At(760, Column{LightLabel("", style::Display)
                         .Name("textSpecialItemName")
                         .Into(view.textSpecialItemName),
                     Ribbon("Level 2", tone::Plum).Into(view.textLevel)}
                  .Gap(space::Small)
                  .Add<CanvasGroup>()
                  .Into(view.canvasGroupHeader)
                  .Into(view.rectHeader)),
      At(230, Picture(nullptr, Vec2(460))
                  .Name("iconSpecialItem")
                  .Into(view.iconSpecialItem)
                  .Into(view.rectSpecialItem)),
      At(-330, Panel({Column{}
                          .Name("rectSkillsParent")
                          .Gap(space::Small)
                          .Width(PerkWidth)
                          .Into(view.rectSkillsParent)},
                     palette::Paper)
                   .Name("rectSkillGroup")
                   .Add<CanvasGroup>()
                   .Into(view.canvasGroupPerks)
                   .Into(view.rectSkillGroup)),
      At(-760, PrimaryButton("buttonNext", "Next")
                   .Add<ImageShineEffect>()
                   .Add<CanvasGroup>()
                   .Into(view.buttonNext)
                   .Into(view.imageShineEffectButtonNext)
                   .Into(view.canvasGroupButtonNext)),
  };
  // The refs are filled by the time Build returns, so view is moved into the component only after
  // it. The level text given above is replaced on each Show.
  ScreenCanvas("GachaUpgradePopup", SortingOrder,
               {Dimmer(), InSafeArea({window.Name("rectWindow").Fill().Into(view.rectWindow)})})
      .Hidden()
      .Into(view.canvas)
      .Build(node);
  node.Add<GachaUpgradePopupUIController>(std::move(view));
}

void GachaUpgradePopupUIController::OnStart() {
  view.buttonNext->onClick.Connect(this, &GachaUpgradePopupUIController::Hide);
  // The resting places are read once, before Show has moved anything. Read in Show instead, they
  // could be taken in the middle of a slide, and the parts would drift from one showing to the
  // next.
  initialPositionHeader = view.rectHeader->AnchoredPosition();
  initialPositionSkillGroup = view.rectSkillGroup->AnchoredPosition();
  initialPositionButtonNext = view.buttonNext->GetNode().AnchoredPosition();
}

// Reads the level from the item as it is now, so the upgrade has to be applied before Show is
// called.
void GachaUpgradePopupUIController::SetSpecialItem(const SpecialItem& item) {
  view.textSpecialItemName->SetText(item.data.displayName);
  view.iconSpecialItem->SetSprite(item.data.icon);
  view.textLevel->SetText("Level " + std::to_string(item.Level()));
}

// The item must not be null. There is no check of isShowing: a call while the popup is up starts
// the whole entrance again, which is why running tweens are killed and each part is reset first.
void GachaUpgradePopupUIController::Show(std::shared_ptr<const SpecialItem> item) {
  isShowing = true;
  view.canvas->SetActive(true);
  SetSpecialItem(*item);
  SpawnPerkRows(*view.rectSkillsParent, *item, PerkWidth);
  // A shrink left over from Hide would work against the scale of 1 set below.
  KillTweens(view.rectWindow);
  view.rectWindow->SetActive(true);
  view.rectWindow->SetScale(1);
  view.imageShineEffectButtonNext->Play();
  // Switched off now and on again after EffectDelay, so that the sparkles start with the picture's
  // entrance on a repeated showing too.
  view.particleUpgrade->SetActive(false);
  Node& button = view.buttonNext->GetNode();
  // The fades wait for PartsDelay, so the groups must be made invisible here or they would be seen
  // out of place for that second.
  for (const Ref<CanvasGroup>& group :
       {view.canvasGroupHeader, view.canvasGroupPerks, view.canvasGroupButtonNext}) {
    KillOwnTweens(group);
    group->SetAlpha(0);
  }
  view.buttonNext->SetInteractable(true);
  for (Node* node :
       {view.rectSpecialItem.Get(), view.rectHeader.Get(), view.rectSkillGroup.Get(), &button})
    KillTweens(*node);
  // The header starts on one side of its place and the other two on the opposite side. With a
  // Slide of 200, a header resting at y 760 starts at 960, and a button resting at -760 starts at
  // -960.
  view.rectHeader->SetAnchoredPosition(initialPositionHeader + Vec2(0, Slide));
  view.rectSkillGroup->SetAnchoredPosition(initialPositionSkillGroup - Vec2(0, Slide));
  button.SetAnchoredPosition(initialPositionButtonNext - Vec2(0, Slide));

  DelayedCall(this, EffectDelay, [this] { view.particleUpgrade->SetActive(true); }).Unscaled();
  TweenShortcuts::ScaleIn(view.rectSpecialItem, ItemSeconds);
  // Moves and fades one part over the same time, with OutBack carrying it slightly past its place
  // before it settles. Unscaled time keeps the entrance going even when game time is slowed or
  // stopped.
  const auto arrive = [](Ref<Node> node, Ref<CanvasGroup> group, float y, float seconds) {
    TweenAnchoredMoveY(node, y, seconds).Ease(Ease::OutBack).Delay(PartsDelay).Unscaled();
    TweenFade(group, 1, seconds).From(0).Delay(PartsDelay).Unscaled();
  };
  arrive(view.rectHeader, view.canvasGroupHeader, initialPositionHeader.y, PartsSeconds);
  arrive(view.rectSkillGroup, view.canvasGroupPerks, initialPositionSkillGroup.y, PartsSeconds);
  arrive(button, view.canvasGroupButtonNext, initialPositionButtonNext.y, ButtonSeconds);
}

// A second press finds isShowing false and returns, so one showing is not closed twice.
// ButtonNextClick comes last, after the canvas is off and the shine stopped, so a listener that
// calls Show again does not have its work undone by this callback.
void GachaUpgradePopupUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  view.buttonNext->SetInteractable(false);
  KillTweens(view.rectWindow);
  TweenShortcuts::ScaleOut(view.rectWindow, PopInSeconds).OnComplete([this] {
    view.canvas->SetActive(false);
    view.imageShineEffectButtonNext->Stop();
    ButtonNextClick.Raise();
  });
}

}  // namespace peel
