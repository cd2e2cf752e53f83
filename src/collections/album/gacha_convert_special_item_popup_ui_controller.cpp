/*
 * Plays the assembly of a souvenir from a full set of cards. Show resets what an earlier run left
 * behind and lays out the cards, Merge converts the set and claims its rewards at once, and
 * MergeRoutine then animates the outcome until the collect button leads to Hide. An empty list of
 * compensation means that the souvenir itself was raised; otherwise the list is shown in its
 * place. isShowing and hasMerged keep each step to one run per opening. OnStart must have run
 * before Show, since the resting positions are recorded there.
 */
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"

#include "collections/album/album_parts.h"
#include "collections/cards/gacha_card_ui.h"
#include "collections/gacha_collections_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/effects/sparkles.h"
#include "core/interaction/vibration_controller.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "economy/popup/popup_prize_ui.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/layout/grid_layout.h"
#include "shell/sound_controller.h"

namespace peel {

using namespace ui;
using TweenShortcuts::ScaleIn;

namespace {

constexpr Vec2 CardSize{250, 333};
// ShowCompensation fills at most this many cells. Merge claims the whole list regardless, so a
// fourth reward would be the player's without being drawn.
constexpr int CompensationCells = 3;
constexpr float ItemSize = 320;
constexpr float OffScreen = 500;

// Places an element at a height relative to the centre of its parent, with positive values above
// it.
Element At(float y, const Element& element) { return element.CenteredAt(anchor::Center, {0, y}); }

// The grid's layout is kept in the view because MergeRoutine has to switch it off before the cards
// can move freely.
Element MergeView(GachaConvertSpecialItemPopupUIController::View& view) {
  return Stack{At(0, Grid(3, CardSize,
                          Repeat(GachaConfigSO::CardCount,
                                 [&view](int index) {
                                   return GachaCardTile("card_" + std::to_string(index))
                                       .Into(view.gachaCardUIs);
                                 }))
                         .Name("mergeCardGrid")
                         .Gap(space::Small)
                         .Into(view.mergeCardGridLayout))}
      .Name("rectMergeCardPanel")
      .Fill()
      .Into(view.rectMergeCardPanel);
}

// The souvenir and the prizes share the centre, as ShowCompensation swaps one for the other. The
// whole view stays hidden until the cards have merged.
Element ResultView(GachaConvertSpecialItemPopupUIController::View& view) {
  Elements prizes;
  for (int index = 0; index < CompensationCells; ++index) {
    prizes.push_back(PopupPrize("prize_" + std::to_string(index)).Into(view.popupPrizeUIs));
  }
  return Stack{
      At(0, Rays(1300, palette::Gold.WithAlpha(0.3f))),
      At(740, Ribbon("").Into(view.rectRibbon).Into(view.textRibbonCityName)),
      At(0, Picture(nullptr, Vec2(ItemSize)).Name("iconSpecialItem").Into(view.iconSpecialItem))
          .Name("rectSpecialItem")
          .Into(view.rectSpecialItem),
      At(0, Row(std::move(prizes)).Gap(space::Medium))
          .Name("rectCompensationGroup")
          .Into(view.rectCompensationGroup),
      At(-350,
         LightLabel("", style::Display).Name("textSpecialItemName").Into(view.textSpecialItemName)),
      At(-500, LightLabel("x1", style::Display)
                   .Name("textSpecialItemQuantity")
                   .Into(view.textSpecialItemQuantity)),
      At(-760, PrimaryButton("buttonCollect", "Collect")
                   .Add<ImageShineEffect>()
                   .Into(view.buttonCollect)
                   .Into(view.imageShineEffectCollect)),
  }
      .Name("rectConvertedSpecialItem")
      .Fill()
      .Hidden()
      .Into(view.rectConvertedSpecialItem);
}

}  // namespace

void GachaConvertSpecialItemPopupUIController::AddTo(Node& parent) {
  // The controller stays awake while its canvas is hidden.
  Node& node = parent.AddChild("GachaConvertSpecialItemPopupUIController");
  // The Into calls in the builders refer to this local view, so it is moved into the controller
  // only after Build.
  View view;
  const Element window = Stack{
      MergeView(view),
      At(780, Ribbon("Complete set!", tone::Green))
          .Name("rectBoardMergeTop")
          .Into(view.rectBoardMergeTop),
      At(-760, PrimaryButton("buttonAssemble", "Assemble")
                   .Add<ImageShineEffect>()
                   .Into(view.buttonAssemble)
                   .Into(view.imageShineEffectAssemble)),
      ResultView(view),
      At(0, SparkleBurst(500).Name("particleTransform").Hidden().Into(view.particleTransform)),
      At(0, SparkleBurst(260).Name("particleSparkItem").Hidden().Into(view.particleSparkItem)),
      At(0, Twinkles({900, 900}, 50).Name("particleSparkle").Hidden().Into(view.particleSparkle)),
  };
  ScreenCanvas("GachaConvertSpecialItemPopup", SortingOrder,
               {Dimmer().Into(view.imageOverlay),
                InSafeArea({window.Name("rectWindow").Fill().Into(view.rectWindow)})})
      .Hidden()
      .Into(view.canvas)
      .Build(node);
  node.Add<GachaConvertSpecialItemPopupUIController>(std::move(view));
}

void GachaConvertSpecialItemPopupUIController::OnStart() {
  view.buttonCollect->onClick.Connect(this, &GachaConvertSpecialItemPopupUIController::Hide);
  view.buttonAssemble->onClick.Connect(this, &GachaConvertSpecialItemPopupUIController::Merge);
  // The layout's positions are recorded before any animation moves these parts. Show puts the
  // first two back, and MergeRoutine brings the ribbon and the collect button in to the other two.
  rectBoardMergeTopInitPos = view.rectBoardMergeTop->AnchoredPosition();
  buttonAssembleInitPos = view.buttonAssemble->GetNode().AnchoredPosition();
  ribbonInitialPosition = view.rectRibbon->AnchoredPosition();
  buttonCollectInitialPosition = view.buttonCollect->GetNode().AnchoredPosition();
}

void GachaConvertSpecialItemPopupUIController::Show(int64_t setLevel) {
  if (isShowing) return;
  isShowing = true;
  hasMerged = false;
  level = setLevel;
  const GachaCollectionsController& album = *GachaCollectionsController::Instance();
  const GachaConfigSO& set = album.GetGachaConfig(level);

  Node& assemble = view.buttonAssemble->GetNode();
  // Merge sends the button and the upper ribbon flying out. A tween still running from that would
  // overwrite the positions set below, so it is ended first.
  KillTweens(assemble);
  KillTweens(view.rectBoardMergeTop);
  assemble.SetAnchoredPosition(buttonAssembleInitPos);
  assemble.SetScale(1);
  assemble.SetActive(true);
  view.buttonAssemble->SetInteractable(false);
  view.rectBoardMergeTop->SetAnchoredPosition(rectBoardMergeTopInitPos);
  view.rectBoardMergeTop->SetActive(true);
  view.imageShineEffectAssemble->Play();
  view.imageShineEffectCollect->Play();
  view.particleTransform->SetActive(false);
  view.particleSparkle->SetActive(false);
  view.particleSparkItem->SetActive(false);
  view.canvas->SetActive(true);
  view.imageOverlay->SetActive(true);
  view.rectWindow->SetActive(true);
  view.textRibbonCityName->SetText(set.title);
  ScaleIn(view.rectWindow, 0.3f).OnComplete([this] {
    // Merge checks isShowing and hasMerged but not the button, so it may have run during the
    // pop-in. The button must then stay off.
    if (!hasMerged) view.buttonAssemble->SetInteractable(true);
  });

  view.rectMergeCardPanel->SetActive(true);
  view.rectConvertedSpecialItem->SetActive(false);
  view.rectCompensationGroup->SetActive(false);
  view.rectSpecialItem->SetScale(0);
  view.iconSpecialItem->GetNode().SetScale(1);
  // An earlier merge left the outer tiles inactive and the centre one scaled to nothing, so each
  // tile is made visible at full size again. The set needs a card for each tile, since at() throws
  // on a missing index.
  for (size_t index = 0; index < view.gachaCardUIs.size(); ++index) {
    GachaCardUI& tile = *view.gachaCardUIs[index];
    KillTweens(tile.GetNode());
    tile.SetCard({.data = &set.cardCollectionSOList.at(index), .isDuplicated = true});
    tile.SetIconDuplicate(false, 0, false);
    tile.SetActive(true);
    tile.GetNode().SetScale(1);
  }
  // Merge moved the cards off their cells; the layout, switched on again, is what puts them back.
  view.mergeCardGridLayout->SetEnabled(true);
  const SpecialItem& item = *album.GetSpecialItemInstance(level);
  view.iconSpecialItem->SetSprite(item.data.icon);
  view.textSpecialItemName->SetText(item.data.displayName);
}

// The hasMerged check keeps a second call from converting the set twice. The state changes before
// the animation starts, and OnAssemble is raised while it is still playing.
void GachaConvertSpecialItemPopupUIController::Merge() {
  if (!isShowing || hasMerged) return;
  hasMerged = true;
  RewardList compensatedRewards;
  int count = 0;
  // What a set pays in place of a souvenir at its top level is the player's as soon as it is
  // assembled, in the same save as the cards it took; the animation only shows it.
  Grant("the assembly of a souvenir")
      .Give([&] {
        count = GachaCollectionsController::Instance()->AutoConvertSpecialItem(level,
                                                                               compensatedRewards);
        for (const RewardPtr& reward : compensatedRewards) reward->Claim();
      })
      .Commit();
  view.buttonAssemble->SetInteractable(false);
  TweenShortcuts::FlyOut(view.buttonAssemble, TweenDirection::Down, 1);
  TweenShortcuts::FlyOut(view.rectBoardMergeTop, TweenDirection::Up, 1);
  // The list is moved into the routine, so it must not be read here any more. The count was taken
  // separately for the label.
  StartRoutine(MergeRoutine(std::move(compensatedRewards)));
  view.textSpecialItemQuantity->SetText("x" + std::to_string(count));
  OnAssemble.Raise();
}

// Takes the list by value: the routine goes on long after Merge has returned, and a reference to
// its local list would dangle.
Routine GachaConvertSpecialItemPopupUIController::MergeRoutine(RewardList compensatedRewards) {
  co_await WaitRealSeconds(0.75);
  // The grid must be off before the cards move, or it could pull them back to their cells. The
  // positions are read a frame later.
  view.mergeCardGridLayout->SetEnabled(false);
  co_await NextFrame();
  GachaCardUI& centre = *view.gachaCardUIs[CentreCard];
  const Vec2 centrePosition = centre.GetNode().AnchoredPosition();
  view.particleSparkle->SetWorldPosition(centre.GetNode().WorldPosition());
  for (size_t index = 0; index < view.gachaCardUIs.size(); ++index) {
    if (index == CentreCard) continue;
    // Copied into the callback, because the loop has moved on by the time this card arrives. A
    // move takes 0.25 s and the next starts after 0.125 s, so two cards are in flight at a time.
    const Ref<GachaCardUI> tile = view.gachaCardUIs[index];
    TweenAnchoredMove(tile->GetNode(), centrePosition, 0.25f)
        .Ease(Ease::InBack)
        .Unscaled()
        .OnComplete([this, tile] {
          tile->SetActive(false);
          Node& centreNode = view.gachaCardUIs[CentreCard]->GetNode();
          // The punch lasts 0.15 s but cards arrive 0.125 s apart, so the previous one may still
          // be running. Ending it and restoring the scale keeps the centre card from drifting in
          // size.
          KillTweens(centreNode);
          centreNode.SetScale(1);
          PunchScale(centreNode, 0.3f, 0.15f, {.vibrato = 0, .elasticity = 1}).Unscaled();
          // Switching it off and on starts the burst anew for each card.
          view.particleSparkItem->SetActive(false);
          view.particleSparkItem->SetActive(true);
          SoundController::PlayCardMerge();
          VibrationController::Haptic();
        });
    co_await WaitRealSeconds(0.125);
  }
  // Hidden until the souvenir has risen into place. When compensation is paid instead, both stay
  // hidden.
  view.textSpecialItemName->SetActive(false);
  view.textSpecialItemQuantity->SetActive(false);
  // The souvenir starts lower when it is raised, at -100, and later climbs to 35. With
  // compensation it stays in the centre, where the prizes replace it.
  const bool raisesItem = compensatedRewards.empty();
  view.rectSpecialItem->SetAnchoredPosition(
      {view.rectSpecialItem->AnchoredPosition().x, raisesItem ? -100.0f : 0.0f});

  co_await WaitRealSeconds(0.5);
  SoundController::PlayCardMerging();
  view.particleTransform->SetActive(true);
  view.particleSparkItem->SetActive(false);
  co_await WaitRealSeconds(1.2);
  co_await TweenShortcuts::ScaleOut(centre.GetNode(), 0.15f);
  view.rectMergeCardPanel->SetActive(false);
  view.rectConvertedSpecialItem->SetActive(true);
  view.rectConvertedSpecialItem->SetScale(1);
  // Measured now, since the window fills the safe area of the screen. With a half height of 960,
  // the ribbon starts at 1460 and the button at -1460, both out of sight.
  const float halfHeight = view.rectWindow->Size().y / 2;
  view.rectRibbon->SetAnchoredPosition({0, halfHeight + OffScreen});
  view.buttonCollect->GetNode().SetAnchoredPosition({0, -halfHeight - OffScreen});
  view.rectSpecialItem->SetScale(0);
  // ShowCompensation of an earlier run may have left it inactive.
  view.rectSpecialItem->SetActive(true);
  SoundController::PlayShowSpecialItem();
  VibrationController::HapticBigger();
  co_await TweenScale(view.rectSpecialItem, 1.6f, 0.5f).Ease(Ease::InOutQuint).Unscaled();

  if (raisesItem) {
    co_await WaitRealSeconds(0.55);
    co_await TweenAnchoredMoveY(view.rectSpecialItem, 35, 0.3f).Ease(Ease::InOutSine).Unscaled();
    co_await WaitRealSeconds(0.3);
    ScaleIn(view.textSpecialItemName, PopInSeconds);
    ScaleIn(view.textSpecialItemQuantity, PopInSeconds, Vec2(0.625f));
  } else {
    co_await WaitRealSeconds(0.4);
    // The souvenir swells from 1.6 to 2 before the prizes take its place.
    co_await TweenScale(view.rectSpecialItem, 2, 0.15f).Ease(Ease::OutBack, 3).Unscaled();
    ShowCompensation(compensatedRewards);
    co_await WaitRealSeconds(0.4);
    view.particleSparkItem->SetActive(false);
    co_await WaitRealSeconds(0.3);
  }
  // Only the button's move is awaited. Both start together and take the same time, so the ribbon
  // has arrived as well when the routine goes on.
  TweenAnchoredMove(view.rectRibbon, ribbonInitialPosition, PopInSeconds)
      .Ease(Ease::OutBack)
      .Unscaled();
  co_await TweenAnchoredMove(view.buttonCollect->GetNode(), buttonCollectInitialPosition,
                             PopInSeconds)
      .Ease(Ease::OutBack)
      .Unscaled();
  if (raisesItem) view.particleSparkle->SetActive(true);
}

// All cells are hidden first and then shown as far as there are rewards, so two rewards leave the
// third cell out, whatever an earlier run put in it.
void GachaConvertSpecialItemPopupUIController::ShowCompensation(const RewardList& rewards) {
  view.rectSpecialItem->SetActive(false);
  view.rectCompensationGroup->SetActive(true);
  view.particleSparkItem->SetAnchoredPosition({0, 50});
  view.particleSparkItem->SetActive(true);
  ScaleIn(view.rectCompensationGroup, PopInSeconds, 1.3f);
  for (const Ref<PopupPrizeUI>& cell : view.popupPrizeUIs) cell->Hide();
  for (size_t index = 0; index < rewards.size() && index < view.popupPrizeUIs.size(); ++index) {
    PopupPrizeUI& cell = *view.popupPrizeUIs[index];
    cell.Set(rewards[index]->IconRewardPopUp(), rewards[index]->IconRewardPopUpSize(),
             rewards[index]->Amount());
    cell.SetActive(true);
  }
}

// The canvas goes only after the result has shrunk, while OnCollect is raised at once, before that
// animation ends. The collect button is turned on again at the end because Show does not do it.
void GachaConvertSpecialItemPopupUIController::Hide() {
  if (!isShowing) return;
  isShowing = false;
  view.buttonCollect->SetInteractable(false);
  TweenShortcuts::ScaleOut(view.rectConvertedSpecialItem, PopInSeconds).OnComplete([this] {
    view.imageShineEffectAssemble->Stop();
    view.imageShineEffectCollect->Stop();
    view.imageOverlay->SetActive(false);
    view.canvas->SetActive(false);
    view.rectWindow->SetActive(false);
    view.particleTransform->SetActive(false);
    view.particleSparkle->SetActive(false);
    view.buttonCollect->SetInteractable(true);
  });
  OnCollect.Raise();
}

}  // namespace peel
